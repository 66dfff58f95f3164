#include "minigames/arcade/dance_party/dance_party_set.hpp"

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator.hpp"
#include "engine/anim/tween.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/object.hpp"
#include "minigames/arcade/dance_party/party_guest.hpp"
#include "minigames/common/baked_backdrop.hpp"
#include "minigames/common/still_set.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/figure.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/set_pieces.hpp"

namespace knickets::dance_party {

using namespace engine;
using kit::Tone;

namespace {
constexpr float WALL_Z = -1.8f;
constexpr float WALL_WIDTH = 18;
constexpr float FLOOR_Y = -1.9f;
constexpr float TILE = 0.9f;
constexpr int TILE_COLUMNS = 18, TILE_ROWS = 7;
constexpr Vec3 BALL_AT{2.6f, 2.3f, -0.6f};
constexpr float BALL_TURN_SECONDS = 6;
constexpr Vec3 GUEST_NEAR_AT{0.75f, FLOOR_Y + 0.05f, -0.7f};
constexpr Vec3 GUEST_FAR_AT{4.9f, FLOOR_Y + 0.05f, -0.9f};
constexpr float GUEST_HEIGHT = 1.3f;
constexpr int ROOM_LAYER = 14;  // the room, which the main camera sees only as a picture of it

const Tone TILE_TONES[] = {Tone::Pink, Tone::Sky, Tone::Lemon, Tone::Mint, Tone::Grape, Tone::Peach};

void Wall(Object& set) {
    kit::Block(set, "Wall", Mesh::Box({WALL_WIDTH, 10, 0.2f}), kit::Colours(Tone::Grape).shade, {0, 1, WALL_Z});
    // Rows of little lights, in the six tones, as on a stage's back cloth.
    int i = 0;
    for (float y = -0.6f; y < 3.4f; y += 0.8f)
        for (float x = -WALL_WIDTH / 2 + (i % 2 ? 0.4f : 0); x < WALL_WIDTH / 2; x += 0.8f, ++i) {
            const Color c = kit::Colours(TILE_TONES[i % 6]).main;
            kit::Block(set, "Light", Mesh::Sphere(0.07f, 10), c, {x, y, WALL_Z + 0.14f});
        }
}

void Floor(Object& set) {
    for (int row = 0; row < TILE_ROWS; ++row)
        for (int column = 0; column < TILE_COLUMNS; ++column) {
            const float x = (static_cast<float>(column) - TILE_COLUMNS / 2.f + 0.5f) * TILE;
            const float z = WALL_Z + 0.5f + static_cast<float>(row) * TILE;
            const Color c = kit::Colours(TILE_TONES[(row * 2 + column) % 6]).tint;
            kit::Block(set, "Tile", Mesh::Box({TILE * 0.96f, 0.1f, TILE * 0.96f}), c, {x, FLOOR_Y, z});
        }
}

void MirrorBall(Object& set) {
    kit::Block(set, "String", Mesh::Box({0.03f, 1.6f, 0.03f}), kit::Ink(), {BALL_AT.x, BALL_AT.y + 1.1f, BALL_AT.z});
    Object& ball = set.AddChild("MirrorBall");
    ball.transform.SetLocalPosition(BALL_AT);
    // Facets: a ring of small boxes round a silver core, in two shades so that it glints as it turns. They
    // turn as one, so they are one mesh: one draw instead of sixty.
    kit::Block(ball, "Core", Mesh::Sphere(0.5f, 16), kit::Paper(), {0, 0, 0});
    const std::shared_ptr<Mesh> facet = Mesh::Box({0.16f, 0.14f, 0.04f});
    std::vector<Mesh::Piece> facets;
    for (int band = -2; band <= 2; ++band)
        for (int f = 0; f < 12; ++f) {
            const float yaw = static_cast<float>(f) * 30, pitch = static_cast<float>(band) * 28;
            const Quat turn = FromEuler({pitch, yaw, 0});
            const Mat4 place = glm::translate(Mat4{1}, turn * Vec3{0, 0, 0.5f}) * glm::mat4_cast(turn);
            facets.push_back({facet.get(), place, (f + band) % 2 ? kit::Colours(Tone::Sky).tint : kit::Paper()});
        }
    kit::Block(ball, "Facets", Mesh::Merge(facets), Color{1, 1, 1, 1}, {0, 0, 0});
    Tween::LocalRotate(ball, {0, 360, 0}, BALL_TURN_SECONDS, Ease::Linear).SetLoops(-1);
    kit::Sparkles(ball, {0, 0, 0.6f}, 0.9f, 0);
}

void Guests(Object& set) {
    const struct {
        const char* id;
        Vec3 at;
    } guests[] = {{"1-005", GUEST_NEAR_AT}, {"1-023", GUEST_FAR_AT}};
    for (const auto& g : guests) {
        Object& guest = kit::Figure(set, g.id, g.at, GUEST_HEIGHT);
        guest.name = std::string("Guest") + g.id;
        guest.Add<PartyGuest>().animator = kit::FigureAnimator(guest);
    }
}
}  // namespace

void BuildPartyRoom(Object& set) {
    // The wall, its lights and the floor never move: one mesh each way they are drawn, and drawn only when the
    // view changes, into a picture that stands behind the dancers.
    Object& still = set.AddChild("Room");
    still.layer = ROOM_LAYER;
    Wall(still);
    Floor(still);
    still.Add<StillSet>();
    still.Add<BakedBackdrop>();  // after the set has picked its shapes' detail
    MirrorBall(set);
    Guests(set);
}

}  // namespace knickets::dance_party
