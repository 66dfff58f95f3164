#pragma once
// Letters are drawn into the glyph pages the first time a text shows them, at each size, outline and shadow;
// a list of outlined, self-sizing labels opened for the first time spent a whole frame doing so. The editor
// draws them ahead, from the words its lists will show, a little each frame while the child picks a picture.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene.hpp"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace knickets::stationery_shop {

/// Seconds a frame spends drawing letters ahead.
inline constexpr double LETTER_WARM_UP_FRAME_SECONDS = 0.003;

/// A text of a list entry by its object's name, and the words it will show.
using WordsForText = std::pair<std::string, std::vector<std::string>>;

/// Letters to draw ahead, in small steps that can be spread over frames. A text that sizes itself draws
/// each of its words; any other draws their letters, a handful at a time.
class LetterWarmUp {
public:
    /// The named texts of one hidden copy of `item`, made beside `list` so that it is drawn at the list's scale.
    void AddEntry(engine::Object& list, const engine::TemplateBuilder& item, const std::vector<WordsForText>& texts);
    /// A text already in the scene, through a hidden twin: the text itself is left alone.
    void AddText(engine::Text& text, const std::vector<std::string>& words);

    size_t Steps() const { return steps_.size(); }
    void RunStep(size_t i) { steps_[i](); }

private:
    void AddSteps(const engine::Ref<engine::Text>& text, const std::vector<std::string>& words);

    std::vector<std::function<void()>> steps_;
};

}  // namespace knickets::stationery_shop
