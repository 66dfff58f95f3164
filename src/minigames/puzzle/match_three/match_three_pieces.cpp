#include "minigames/puzzle/match_three/match_three_pieces.hpp"

#include <memory>
#include <string>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "minigames/puzzle/match_three/match_item.hpp"
#include "minigames/puzzle/match_three/match_three_controller.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/palette.hpp"

namespace knickets::match_three {

using namespace engine;

namespace {
// The wardrobe's figures, one a piece type: each its own colour and shape, so that a child who cannot read
// tells them apart at a glance.
const char* const PIECE_FIGURES[] = {"2-032", "2-033", "2-036", "2-037", "2-039", "2-043"};
constexpr int COIN_TYPE = -1;        // below every figure's type, so a coin swapped with a coin clears the board
constexpr float PIECE_FILL = 1.05f;  // of a cell: the pictures have a margin round them
constexpr float EFFECT_LIFE = 1.6f;  // seconds
// A piece is drawn about a tenth of the screen's height across, so its picture is taken at most this many
// pixels on a side: the whole one's smaller levels, enough for a screen some 2000 pixels tall.
constexpr int PIECE_PICTURE_SIDE = 256;

using Keys = std::vector<Keyframe<Vec3>>;

std::shared_ptr<const AnimationClip> Clip(const char* name, float length, bool loop, Keys scale, Keys turn = {}) {
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    clip->Scale("Art", std::move(scale)).Rotation("Art", turn.empty() ? Keys{{0, Vec3{0}}} : std::move(turn));
    return clip;
}

std::shared_ptr<const AnimatorController> PieceController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger(MatchItem::FALL)
            .AddTrigger(MatchItem::LAND)
            .AddTrigger(MatchItem::HINT)
            .AddTrigger(MatchItem::MATCHED);
        auto& base = c->AddLayer("Base");
        base.AddState("Idle", Clip("Idle", 1, true, {{0, Vec3{1}}}));
        base.AddState("Fall", Clip("Fall", 0.2f, false,
                                   {{0, Vec3{1}}, {0.1f, Vec3{0.92f, 1.1f, 1}}, {0.2f, Vec3{0.95f, 1.06f, 1}}}))
            .AddTransition("Idle")
            .ExitTime(1);
        base.AddState("Land", Clip("Land", 0.3f, false,
                                   {{0, Vec3{1.15f, 0.85f, 1}}, {0.12f, Vec3{0.95f, 1.06f, 1}}, {0.3f, Vec3{1}}}))
            .AddTransition("Idle")
            .ExitTime(1);
        base.AddState("Hint",
                      Clip("Hint", 1.2f, false,
                           {{0, Vec3{1}}, {0.3f, Vec3{1.15f}}, {0.6f, Vec3{1}}, {0.9f, Vec3{1.15f}}, {1.2f, Vec3{1}}},
                           {{0, Vec3{0}},
                            {0.15f, Vec3{0, 0, 12}},
                            {0.45f, Vec3{0, 0, -12}},
                            {0.75f, Vec3{0, 0, 12}},
                            {1.05f, Vec3{0, 0, -12}},
                            {1.2f, Vec3{0}}}))
            .AddTransition("Idle")
            .ExitTime(1);
        base.AddState("Matched", Clip("Matched", 0.3f, false, {{0, Vec3{1}}, {0.1f, Vec3{1.3f}}, {0.3f, Vec3{0}}},
                                      {{0, Vec3{0}}, {0.3f, Vec3{0, 0, 90}}}));
        base.AddAnyStateTransition("Fall").When(MatchItem::FALL);
        base.AddAnyStateTransition("Land").When(MatchItem::LAND);
        base.AddAnyStateTransition("Hint").When(MatchItem::HINT);
        base.AddAnyStateTransition("Matched").When(MatchItem::MATCHED);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

/// A piece: a picture on a child "Art" (which its motions squash), a collider for the finger, and its rules.
TemplateBuilder Piece(std::string picture, int type, bool coin, float cellSize) {
    return [picture, type, coin, cellSize](Object& root) {
        Object& art = root.AddChild("Art");
        auto& sprite = art.AddChild("Picture").Add<SpriteRenderer>();
        sprite.sprite = Sprites::FindReduced(picture, PIECE_PICTURE_SIDE);
        if (!sprite.sprite) sprite.sprite = Sprites::Get(picture);  // says which is missing, and stands in for it
        const Vec2 size = sprite.sprite ? sprite.sprite->size / sprite.sprite->pixelsPerUnit : Vec2{1};
        const float fit = cellSize * PIECE_FILL / std::max(size.x, size.y);
        sprite.Host().transform.SetLocalScale(Vec3{fit});
        root.Add<BoxCollider2D>().SetSize(Vec2{cellSize * 0.96f});
        auto& item = root.Add<MatchItem>();
        item.matchType = type;
        item.isCoin = coin;
        auto& animator = root.Add<Animator>();
        animator.controller = PieceController();
        item.animator = animator;
    };
}

TemplateBuilder Burst(float sparkle, float confetti, bool rays) {
    return [sparkle, confetti, rays](Object& root) {
        kit::Sparkles(root, {0, 0, -0.2f}, sparkle, 0.4f);
        if (confetti > 0) kit::Confetti(root, {0, 0, -0.3f}, confetti);
        if (rays) kit::RayBurst(root, {0, 0, 0.1f}, 0.9f, kit::Tone::Lemon);
        Destroy(root, EFFECT_LIFE);
    };
}

}  // namespace

void AddPieces(MatchThreeController& c, float cellSize) {
    int type = 0;
    for (const char* id : PIECE_FIGURES)
        c.itemPrefabs.push_back(Piece(std::string("Knickets/Discovered/") + id + ".png", type++, false, cellSize));
    c.coinMatchPrefab = Piece("Interface/coin.png", COIN_TYPE, true, cellSize);
    c.matchParticleEffect = Burst(0.3f, 0, false);
    c.matchFourEffect = Burst(0.4f, 0.12f, false);
    c.matchFiveEffect = Burst(0.5f, 0.16f, false);
    c.coinMatchParticleEffect = Burst(1.4f, 0.3f, true);
}

}  // namespace knickets::match_three
