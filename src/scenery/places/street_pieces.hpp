#pragma once
// The small pieces that dress a street: the coin that hides in its props, the figure that carries one,
// the lockets, lamps, bunting, drifting things and shapes cut from an outline.
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/scene.hpp"
#include "scenery/kit/palette.hpp"

namespace engine {
class Object;
}

namespace knickets::scenery {

/// The coin that pops out of a prop: it arcs to one side, bobs, and can be tapped.
void HiddenCoinTemplate(engine::Object& root);
/// The figure that carries a street's walking coin: not one of the usual passers-by, so it stands out.
inline constexpr const char* COIN_CARRIER_FIGURE = "2-028";
/// A strolling figure with a coin on its head; tapped, it turns into the coin.
engine::TemplateBuilder CoinWalkerTemplate(const std::string& figureId);
/// A locket half hidden in the set, glinting; `id` is its hiding place, 0 to 11.
engine::Object& LocketPiece(engine::Object& set, int id, engine::Vec3 at);
/// A picture that drifts along x for ever, wrapping at `limit` either side of the street's middle.
engine::Object& Drifter(engine::Object& set, const std::string& picture, engine::Vec3 at, float height, float speed,
                        float limit, bool towardsScreenLeft);
/// A lamp post with a glowing lantern.
engine::Object& Lamp(engine::Object& set, engine::Vec3 at, kit::Tone tone, float height = 2.4f);
/// Little flags on a string between two points.
engine::Object& Bunting(engine::Object& set, engine::Vec3 from, engine::Vec3 to, std::vector<kit::Tone> tones);
/// A flat shape in the backdrop drawn from an outline (in the x-y plane, listed right to left on screen).
engine::Object& OutlineShape(engine::Object& set, const std::string& name, const std::vector<engine::Vec2>& outline,
                             engine::Color colour, engine::Vec3 at);
/// A band that fades from `top` down to `bottom` under the leading points of an outline.
engine::Object& OutlineBand(engine::Object& set, const std::string& name, const std::vector<engine::Vec2>& outline,
                            engine::Color top, engine::Color bottom, float depth, engine::Vec3 at);
/// Recolours every mesh under `root`, keeping how light or dark each part was against `from`.
void Recolour(engine::Object& root, engine::Color to);

}  // namespace knickets::scenery
