#pragma once
// The small steps every widget is made of: an interface element of a size, and a picture on one.
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"

namespace engine {
class Object;
class RectTransform;
class UiImage;
}  // namespace engine

namespace knickets::kit {

/// Spacing between widgets, and the padding inside cards, in interface units at 1280x720.
inline constexpr float GAP = 24;

/// The interface's picture `name` ("card", "glyph-tick"), from its atlas so the widgets draw in one batch;
/// null when there is none.
engine::SpriteRef InterfaceSprite(const std::string& name);
/// A child of `parent` with a rectangle of `size`, centred on its parent.
engine::RectTransform& Element(engine::Object& parent, const std::string& name, engine::Vec2 size);
/// Moves an element to `at`, in interface units from its anchor (the parent's centre unless changed).
void Place(engine::Object& element, engine::Vec2 at);
/// A child showing the interface picture `picture` tinted `tint`; it lets taps through to what is under it.
engine::UiImage& Picture(engine::Object& parent, const std::string& name, const std::string& picture,
                         engine::Color tint, engine::Vec2 size);
/// How far in from its edge the card picture is solid along its straight sides, in its own pixels: its outline
/// and the shadow along its foot, and one more for the smoothing between pixels.
constexpr float CARD_SIDE_PIXELS = 7;
/// Marks a sliced picture drawn at full alpha (a card) as solid inside its rounded corners, and along its straight
/// sides from `sidePixels` of the picture in, when it says: while it rests over the town, the town behind it is not
/// drawn, and what it covers of the interface is not either.
void MarkSolid(const engine::UiImage& picture, float sidePixels = -1);

}  // namespace knickets::kit
