#include "minigames/puzzle/match_three/match_three_scene.hpp"

#include <string>

#include "engine/anim/tween.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "minigames/common/baked_backdrop.hpp"
#include "minigames/common/keep_width_in_view.hpp"
#include "minigames/common/stage_camera.hpp"
#include "minigames/common/still_set.hpp"
#include "minigames/puzzle/match_three/match_three_controller.hpp"
#include "minigames/puzzle/match_three/match_three_pieces.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/set_pieces.hpp"

namespace knickets::match_three {

using namespace engine;
using kit::Tone;

namespace {
// The camera stands in front of the board's face (-z), so that columns count up to the right.
constexpr Vec3 CAMERA_AT{0, -0.25f, -10};
constexpr float VIEW_HALF_HEIGHT = 3.6f;
constexpr float CELL = 0.8f;
constexpr Vec2 GRID_ORIGIN{-2.4f, -2.75f};  // cell (0, 0)
constexpr float SWIPE = 0.3f;               // world units: well under a cell
constexpr float BOARD_Z = 0.4f, WALL_Z = 1.5f, AWNING_Z = -0.6f;
constexpr float FRIEND_HEIGHT = 2.2f, FRIEND_Y = -2.3f;
constexpr float FRIEND_SWAY = 6;  // degrees either way
constexpr float FRIEND_SWAY_SECONDS = 1.1f;
constexpr int BACK_LAYER = 14;  // the shop's back, which the main camera sees only as a picture of it

/// The shop's back and the board: all that lies behind the pieces and never moves.
void Boutique(Object& set) {
    kit::Block(set, "Wall", Mesh::Box({20, 10, 0.2f}), kit::Colours(Tone::Peach).tint, {0, 0, WALL_Z});
    for (int i = 0; i < 14; ++i)
        if (i % 2 == 0)
            kit::Block(set, "Stripe", Mesh::Box({0.7f, 10, 0.05f}), kit::Paper(),
                       {-9.1f + static_cast<float>(i) * 1.4f, 0, WALL_Z - 0.12f});
    // The board: a rounded frame and a checker of soft cells.
    const Vec2 centre = GRID_ORIGIN + Vec2{CELL * 3, CELL * 3};
    kit::Block(set, "Frame", Mesh::RoundedBox({CELL * 7 + 0.5f, CELL * 7 + 0.5f, 0.2f}, 0.3f, 6),
               kit::Colours(Tone::Grape).main, {centre.x, centre.y, BOARD_Z + 0.2f});
    for (int column = 0; column < BOARD_COLUMNS; ++column)
        for (int row = 0; row < BOARD_ROWS; ++row) {
            const Color c = (column + row) % 2 ? kit::Colours(Tone::Pink).tint : kit::Paper();
            kit::Block(set, "Cell", Mesh::RoundedBox({CELL * 0.94f, CELL * 0.94f, 0.1f}, 0.12f, 4), c,
                       {GRID_ORIGIN.x + CELL * column, GRID_ORIGIN.y + CELL * row, BOARD_Z});
        }
}

void Awning(Object& set) {
    // New pieces drop in from behind the shop's awning. It reaches far up, so that on tall screens too the
    // waiting pieces stay out of sight.
    const float top = GRID_ORIGIN.y + CELL * 6.5f + 0.3f;
    kit::Block(set, "Awning", Mesh::RoundedBox({20, 2.4f, 0.3f}, 0.12f, 4), kit::Colours(Tone::Pink).main,
               {0, top + 1.3f, AWNING_Z});
    for (int i = 0; i < 26; ++i) {
        const Color c = i % 2 ? kit::Paper() : kit::Colours(Tone::Pink).shade;
        Object& scallop = kit::Block(set, "Scallop", Mesh::Sphere(0.4f, 16), c,
                                     {-10 + static_cast<float>(i) * 0.8f, top + 0.1f, AWNING_Z - 0.05f});
        scallop.transform.SetLocalScale({1, 0.6f, 0.4f});
    }
}

void Shopkeepers(Object& set) {
    // Two friends from the wardrobe watch from either side of the board.
    const struct {
        const char* id;
        float x;
    } friends[] = {{"2-033", -4.7f}, {"2-036", 4.7f}};
    for (const auto& f : friends) {
        Object& o = set.AddChild(std::string("Friend") + f.id);
        auto& sprite = o.Add<SpriteRenderer>();
        sprite.sprite = Sprites::Get(std::string("Knickets/Discovered/") + f.id + ".png");
        const float height = sprite.sprite ? sprite.sprite->size.y / sprite.sprite->pixelsPerUnit : 1;
        o.transform.SetLocalScale(Vec3{FRIEND_HEIGHT / height});
        o.transform.SetLocalPosition({f.x, FRIEND_Y, 0.2f});
        // They sway from foot to foot, each in their own time.
        Transform* t = &o.transform;
        Tween::Value(&o, -FRIEND_SWAY, FRIEND_SWAY, FRIEND_SWAY_SECONDS + f.x * 0.02f,
                     [t](float degrees) {
                         t->SetLocalEuler({0, 0, degrees});
                     })
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
}

void Round(MatchThreeController& c) {
    c.game = Scenes::MatchThree;
    c.scoreUI = ScoreUI::ScoreAndTimer;
    c.hasCountdown = true;
    c.type = TutorialType::Text;
    c.tutorialMessages = {"IntroText/MatchThree1", "IntroText/MatchThree2"};
    c.tutorialCharacter = RendererCharacter::Dottie;
    c.backgroundMusic = AudioClip::Load("Audio/Tunes/match-three");
    c.coinCollectSound = AudioClip::Load("Audio/Effects/coin");
    c.onCoinSounds = {c.coinCollectSound};
    c.timeRunningOutSound = AudioClip::Load("Audio/Effects/count-tick");
    c.timeUpSound = AudioClip::Load("Audio/Effects/time-up");
    c.gridOrigin = GRID_ORIGIN;
    c.gridSize = {CELL, CELL};
    c.minSwipeAmount = SWIPE;
    c.onMatchSounds = {AudioClip::Load("Audio/Effects/match-pop-1"), AudioClip::Load("Audio/Effects/match-pop-2"),
                       AudioClip::Load("Audio/Effects/match-pop-3")};
    c.onCoinMatchSounds = {AudioClip::Load("Audio/Effects/match-coin")};
    c.onMatchFailSounds = {AudioClip::Load("Audio/Effects/match-nope")};
    AddPieces(c, CELL);
}

}  // namespace

void BuildMatchThreeScene(Scene& scene) {
    Camera& camera = StageCamera(scene, CAMERA_AT, {CAMERA_AT.x, CAMERA_AT.y, 0}, kit::Colours(Tone::Peach).tint);
    camera.orthographic = true;
    camera.orthographicSize = VIEW_HALF_HEIGHT;
    camera.Host().Add<KeepWidthInView>();
    StageSun(scene, {30, 20, 0});

    Object& back = scene.CreateRoot("Back");
    back.layer = BACK_LAYER;
    Boutique(back);
    back.Add<StillSet>();
    back.Add<BakedBackdrop>();  // after the set has picked its shapes' detail
    // The awning stays in the world: the new pieces drop in from behind it.
    Object& set = scene.CreateRoot("Set");
    Awning(set);
    set.Add<StillSet>();  // the shop never moves; its friends are pictures, not meshes
    Shopkeepers(set);

    Object& controllerObject = scene.CreateRoot("MatchThreeController");
    auto& controller = controllerObject.Add<MatchThreeController>();
    Round(controller);
    controller.matchParent = scene.CreateRoot("Pieces");
}

}  // namespace knickets::match_three
