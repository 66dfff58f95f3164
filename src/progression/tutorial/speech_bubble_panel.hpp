#pragma once
// A character's speech bubble: one term per tap, pausing the game while it is open.
#include <functional>
#include <string>
#include <vector>

#include "framework/panels/panel.hpp"
#include "framework/render_view/renderer_character.hpp"

namespace knickets {

class SpeechBubblePanel : public Panel {
public:
    /// Shows the terms one per tap as the speaker's bubble; `callback` runs once after the last
    /// (at once for an empty list).
    void ShowMultipleMessages(const std::vector<std::string>& terms, RendererCharacter speaker,
                              std::function<void()> callback);
    void ShowSingleMessage(const std::string& term, RendererCharacter speaker, std::function<void()> callback);
};

}  // namespace knickets
