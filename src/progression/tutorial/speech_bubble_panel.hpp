#pragma once
// A character's speech bubble: one term per tap, pausing the game while it is open.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "framework/localization/localize.hpp"
#include "framework/panels/panel.hpp"
#include "framework/render_view/renderer_character.hpp"

namespace knickets {

class SpeechBubblePanel : public Panel {
public:
    // Set when the panel is built.
    engine::Ref<Localize> knicketName;
    engine::Ref<Localize> message;

    /// Shows the terms one per tap as the speaker's bubble; `callback` runs once after the last
    /// (at once for an empty list).
    void ShowMultipleMessages(const std::vector<std::string>& terms, RendererCharacter speaker,
                              std::function<void()> callback);
    void ShowSingleMessage(const std::string& term, RendererCharacter speaker, std::function<void()> callback);
    void ShowMessage(const std::string& term, RendererCharacter speaker);
    void SetMessageTerm(const std::string& messageTerm);
    /// Each tap: the next text, or after the last one the bubble goes and the callbacks run.
    void Close() override;
    void OnShow() override;
    void OnHide() override;

    bool canAdvance = true;
    int CurrentMessageID() const { return currentMessageID_; }
    const std::vector<std::string>& MessageTerms() const { return knicketMessageTerms_; }

private:
    void Present();

    std::vector<std::string> knicketMessageTerms_;
    int currentMessageID_ = 0;
    RendererCharacter speaker_ = RendererCharacter::NONE;
    std::vector<std::function<void()>> onCompleteCallback_;
    bool closing_ = false;  // hiding after the last text; taps then change nothing
};

}  // namespace knickets
