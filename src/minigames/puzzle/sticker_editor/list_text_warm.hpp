#pragma once
// Letters are drawn into the glyph pages the first time a text shows them, at each size, outline and shadow;
// a list of outlined, self-sizing labels opened for the first time spent a whole frame doing so. The editor
// draws them while it loads instead, from the words its lists will show.
#include <string>
#include <vector>

#include "engine/scene/scene.hpp"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace knickets::stationery_shop {

/// Draws the letters of `words` for every text of one copy of `item`, made under `list` (which may be hidden) and
/// let go at the frame's end. A text that sizes itself draws each of the words; any other draws their letters once.
void WarmListTexts(engine::Object& list, const engine::TemplateBuilder& item, const std::vector<std::string>& words);
/// The same for a text already in the scene, which is left showing what it showed.
void WarmText(engine::Text& text, const std::vector<std::string>& words);

}  // namespace knickets::stationery_shop
