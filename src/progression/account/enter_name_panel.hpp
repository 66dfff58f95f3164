#pragma once
// Where a child names the collection book. The name goes through the word filter, is kept in capitals
// and titles the book; two hidden codes typed here wipe the save or flip the debug switch.
#include <functional>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/input_field.hpp"
#include "framework/panels/panel.hpp"

namespace knickets {

class EnterNamePanel : public Panel {
public:
    static constexpr const char* DEFAULT_TITLE = "My Knickets";
    static constexpr const char* TITLE_FORMAT = "Collection/Title/PlayersTitleFormat";
    static constexpr const char* DEBUG_PREFIX = "DebugMode: ";

    engine::Ref<engine::InputField> nameInputField;
    engine::Ref<engine::Text> nameHeader;

    using Panel::Show;
    /// Keeps both callbacks for this showing and shows the panel.
    void Show(std::function<void()> nameCallback, std::function<void()> debugCallback);
    void OnShow() override;
    /// The confirm button: filters and stores the name, then closes.
    void UpdateName();
    void Close() override;
    void CancelInput();
    void ActivateInputField();
    void DebugCallback();
    bool IsActivated() const { return isActivated_; }

private:
    bool isActivated_ = false;
    std::function<void()> onNameUpdated_;
    std::function<void()> onDebugCallback_;
};

}  // namespace knickets
