#pragma once
// Words on the interface, always from the term table: a screen never shows a term key. Text that lies
// over a picture gets an ink outline, so it reads on any colour.
#include <string>

#include "engine/core/math.hpp"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace knickets::kit {

inline constexpr float TITLE_SIZE = 56;  // interface units
inline constexpr float LABEL_SIZE = 32;

/// The words of `term` in the player's language; empty (and logged) when the table lacks it.
std::string Words(const std::string& term);

/// Big white words with a thick ink outline, for ribbons and headings.
engine::Text& Title(engine::Object& parent, const std::string& term, float size = TITLE_SIZE);
/// Ink words on a calm card; `overPicture` gives them the outline instead, white on ink.
engine::Text& Label(engine::Object& parent, const std::string& term, float size = LABEL_SIZE, bool overPicture = false);
/// Lets words shrink, down to `least` of their size, rather than run out of their box: a longer
/// language or a long name then still fits.
inline constexpr float SHRINK_LEAST = 0.6f;
void ShrinkToFit(engine::Text& words, float least = SHRINK_LEAST);

/// Words of `term` that wrap inside `size` (interface units), for a body of text on a card; a long
/// translation shrinks to stay inside.
engine::Text& Paragraph(engine::Object& parent, const std::string& term, engine::Vec2 size,
                        float fontSize = LABEL_SIZE);
/// Words already made (a number, a score) in the label's look.
engine::Text& Words(engine::Object& parent, const std::string& name, const std::string& text, float size,
                    engine::Color colour, float outline);

}  // namespace knickets::kit
