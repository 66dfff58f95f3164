/*
 * Builds a row of flags under one parent and bobs that parent, so the whole string moves as one
 * piece.
 */
#include "minigames/common/swaying_bunting.hpp"

#include "engine/render/mesh.hpp"
#include "engine/scene/object.hpp"
#include "scenery/kit/motion.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/set_pieces.hpp"

namespace knickets {

using namespace engine;

namespace {
constexpr kit::Tone BUNTING_TONES[] = {kit::Tone::Pink,  kit::Tone::Mint,  kit::Tone::Sky,
                                       kit::Tone::Lemon, kit::Tone::Grape, kit::Tone::Peach};
// Must match the length of the list above, since the flag index wraps by it.
constexpr int BUNTING_TONE_COUNT = 6;
}  // namespace

Object& SwayingBunting(Object& set, Vec3 at, const BuntingLook& look) {
    Object& bunting = set.AddChild("Bunting");
    bunting.transform.SetLocalPosition(at);
    int i = 0;
    // Spacing must be above zero for this to end. The default look runs from -6 to 6 by 0.75,
    // which makes 17 flags.
    for (float x = -look.halfSpan; x <= look.halfSpan; x += look.spacing, ++i) {
        Object& flag = kit::Block(bunting, "Flag", Mesh::Cylinder(look.flagRadius, 0.05f, 3),
                                  kit::Colours(BUNTING_TONES[i % BUNTING_TONE_COUNT]).main, {x, -look.sag * x * x, 0});
        flag.transform.SetLocalEuler({90, 0, 180});  // a point hanging down
    }
    bunting.Add<kit::Bob>(0.05f, 0.5f, 0.f);
    return bunting;
}

}  // namespace knickets
