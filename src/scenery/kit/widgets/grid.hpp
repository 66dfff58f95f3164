#pragma once
// A scrolling grid of cards, as the collection book shows its figures: a window that clips, and content
// that grows downwards with its cards and is dragged up and down.
#include <string>

#include "engine/core/math.hpp"
#include "scenery/kit/palette.hpp"

namespace engine {
class Object;
}

namespace knickets::kit {

inline constexpr engine::Vec2 GRID_CARD_SIZE{166, 158};  // interface units

/// A window `size` large under `parent`; returns the content, to which cards are added.
engine::Object& Grid(engine::Object& parent, engine::Vec2 size, int columns = 3, engine::Vec2 cell = GRID_CARD_SIZE);
/// A tinted card in the grid with `picture` (a sprite path) and its name under it; `name` is shown as it
/// stands, being a figure's own name rather than a term. An empty picture makes a "?" card still to find.
engine::Object& GridCard(engine::Object& grid, const std::string& picture, const std::string& name, Tone tone);

}  // namespace knickets::kit
