#pragma once
// A picker for one of the book's filters: the choice shows between two arrows, which step through the
// items and go round from the last to the first. Each item has a name, which the book compares, and a label, which the
// child reads. The default item, "no filter", is added last and chosen at the start.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Text;
}

namespace knickets {

class FilterPicker : public engine::Component {
public:
    struct Item {
        std::string name;
        std::string label;  // empty: the name is shown
    };
    static constexpr const char* DEFAULT_NAME = "default";
    static constexpr float DEFAULT_SECONDS = 0.75f;

    engine::Ref<engine::Text> label;

    void AddItem(std::string name, std::string label);
    /// Appends the default item and selects it, at once or, with `animate`, by stepping there.
    void Initialise(const std::string& defaultName, const std::string& defaultLabel, bool animate);
    bool Initialised() const { return initialised_; }

    /// The selected item's name; "default" while the picker holds no items.
    std::string SelectedOption() const;
    const std::vector<Item>& Items() const { return items_; }
    int SelectedIndex() const { return selected_; }
    void Select(int index);

    void Next();
    void Previous();
    /// Steps back to the default item over `seconds`, one item at a time; the selection settles at the end.
    void ScrollToDefault(float seconds);
    bool Settling() const { return static_cast<bool>(settling_); }

private:
    engine::Routine Settle(float seconds);
    void Show();

    std::vector<Item> items_;
    int selected_ = -1;
    int defaultIndex_ = -1;
    bool initialised_ = false;
    engine::RoutineHandle settling_;
};

}  // namespace knickets
