/*
 * Makes the small things found in a street: hidden coins, coin carriers, lockets, drifting
 * pictures, lamps, bunting and flat outlined shapes. The most involved is the hidden coin, where
 * an animator moves named children: a trigger starts one of four pops, the clip's closing event
 * calls HubCoinParent, and another trigger starts the idle bob. Clips find their targets by path,
 * so the names "Coin" and "Face" must match between the clips and the template. The remaining
 * functions each build one object under the set, or recolour what is already there.
 */
#include "scenery/places/street_pieces.hpp"

#include <algorithm>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/image.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/object.hpp"
#include "hub/decor/cloud_scrolling.hpp"
#include "hub/decor/collider_to_gradient_mesh.hpp"
#include "hub/hushlets/locket.hpp"
#include "hub/streets/hub_coin.hpp"
#include "hub/streets/hub_interactable_knicket.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/set_pieces.hpp"
#include "scenery/places/street_walkers.hpp"

namespace knickets::scenery {

using namespace engine;

namespace street_pieces {
constexpr float COIN_SIZE = 0.55f;
constexpr float COIN_POP_SECONDS = 0.7f;
constexpr float COIN_SIDE = 0.95f;  // how far out to the side it lands
constexpr float COIN_FRONT = 0.7f;  // and towards the camera
constexpr float COIN_REST_HEIGHT = 0.45f;
constexpr float COIN_ARC[] = {1.6f, 1.0f};  // peak of the arc for a tall and a short prop
constexpr float LOCKET_SIZE = 0.42f;
constexpr int GRADIENT_PIXELS = 64;

using kit::Block;

/// Arcs the coin out of the prop to its resting place, then tells the coin it has landed.
std::shared_ptr<const AnimationClip> Pop(const std::string& name, float side, float peak) {
    auto clip = std::make_shared<AnimationClip>(name, COIN_POP_SECONDS);
    // The coin comes turned to face the camera, so its own -z is towards the street and -x to the left.
    const Vec3 rest{-side * COIN_SIDE, COIN_REST_HEIGHT, -COIN_FRONT};
    clip->Position("Coin", {{0, Vec3{0, 0.2f, 0}},
                            {COIN_POP_SECONDS * 0.45f, Vec3{rest.x * 0.6f, peak, rest.z * 0.5f}},
                            {COIN_POP_SECONDS * 0.8f, rest},
                            {COIN_POP_SECONDS, rest}});
    clip->Scale("Coin", {{0, Vec3{0.3f}}, {COIN_POP_SECONDS * 0.4f, Vec3{1.15f}}, {COIN_POP_SECONDS, Vec3{1}}});
    // Two whole turns, so the face ends the way it began and the bob can take over without a
    // twist.
    clip->Rotation("Coin/Face", {{0, Vec3{0}}, {COIN_POP_SECONDS, Vec3{0, 720, 0}}});
    // Fires at the very end of the clip, after the coin has settled. The name must match the key
    // in eventHandlers in HiddenCoinTemplate, or the landing is never reported.
    clip->Event(COIN_POP_SECONDS, "Finish");
    return clip;
}

// Only the face moves, so the collider on "Coin" stays still under the finger. The first and last
// keys agree in height, and 360 degrees looks the same as 0, which lets the clip repeat without a
// jump.
std::shared_ptr<const AnimationClip> CoinBob() {
    auto clip = std::make_shared<AnimationClip>("Bob", 1.2f, true);
    clip->Position("Coin/Face", {{0, Vec3{0}}, {0.6f, Vec3{0, 0.12f, 0}}, {1.2f, Vec3{0}}});
    clip->Rotation("Coin/Face", {{0, Vec3{0}}, {1.2f, Vec3{0, 360, 0}}});
    return clip;
}

// Built once, on the first call, and shared by the coins; it is const because a change would reach
// every one of them.
const std::shared_ptr<const AnimatorController>& CoinController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        auto& base = c->AddLayer("Base");
        base.AddState("Waiting");
        base.AddState("Idle", CoinBob());
        c->AddTrigger(HubCoin::IDLE_TRIGGER);
        // Idle can be entered from any state, while the pops below start only from Waiting, so a
        // second pop trigger cannot throw a coin that has already come out.
        base.AddAnyStateTransition("Idle").When(HubCoin::IDLE_TRIGGER);
        int height = 0;
        for (const char* tall : {"Tall", "Short"}) {
            for (const auto& [letter, side] : {std::pair{"L", 1.f}, std::pair{"R", -1.f}}) {  // 1: screen left
                // Joins the two words into TallL, TallR, ShortL and ShortR. Trigger, state and
                // clip share that one name, so code that pops a coin must use exactly these
                // spellings.
                const std::string trigger = std::string(tall) + letter;
                c->AddTrigger(trigger);
                base.AddState(trigger, Pop(trigger, side, COIN_ARC[height]));
                base.State("Waiting")->AddTransition(trigger).When(trigger);
            }
            // Moves on only after both sides are done, so both Tall clips take the 1.6 peak and
            // both Short clips 1.0.
            ++height;
        }
        return c;
    }();
    return controller;
}

Object& CoinFace(Object& parent) {
    Object& face = parent.AddChild("Face");
    Object& disc = Block(face, "Disc", Mesh::Cylinder(COIN_SIZE / 2, 0.08f), kit::Colours(kit::Tone::Lemon).main, {});
    disc.transform.SetLocalEuler({90, 0, 0});
    Object& rim =
        Block(face, "Rim", Mesh::Cylinder(COIN_SIZE / 2 * 0.72f, 0.1f), kit::Colours(kit::Tone::Lemon).shade, {});
    rim.transform.SetLocalEuler({90, 0, 0});
    kit::Sparkles(face, Vec3{0}, COIN_SIZE * 0.7f, 0);
    return face;
}

void CoinBurst(Object& root) {
    kit::Sparkles(root, Vec3{0}, 0.5f, 0.8f);
}

std::shared_ptr<Texture> Gradient(Color top, Color bottom) {
    Image image(2, GRADIENT_PIXELS);
    for (int y = 0; y < GRADIENT_PIXELS; ++y) {
        // Dividing by 63 and not 64 makes the last row exactly the top colour. The alpha of both
        // colours is ignored: each pixel is written fully opaque.
        const float t = static_cast<float>(y) / (GRADIENT_PIXELS - 1);  // 0 at the bottom row
        const Color c{Lerp(bottom.r, top.r, t), Lerp(bottom.g, top.g, t), Lerp(bottom.b, top.b, t), 1};
        image.Set(0, y, c);
        image.Set(1, y, c);
    }
    return Texture::Create(image);
}
}  // namespace street_pieces

// The animator sits on "Pop", the parent of "Coin", because the clip paths start from there.
// Collider and HubCoin go on "Coin" itself, so the place to tap travels with the coin through its
// arc.
void HiddenCoinTemplate(Object& root) {
    Object& pop = root.AddChild("Pop");
    auto& animator = pop.Add<Animator>();
    animator.controller = street_pieces::CoinController();
    auto& parent = pop.Add<HubCoinParent>();
    Object& coinObject = pop.AddChild("Coin");
    Object& face = street_pieces::CoinFace(coinObject);
    auto& hit = coinObject.Add<BoxCollider>();
    // A cube of 0.77, wider than the 0.55 coin, to make it easier to hit.
    hit.SetSize(Vec3{street_pieces::COIN_SIZE * 1.4f});
    auto& coin = coinObject.Add<HubCoin>();
    coin.animator = animator;
    coin.tweenTarget = face;
    coin.appearSound = AudioClip::Load("Audio/Effects/pop-in");
    coin.disappearSound = AudioClip::Load("Audio/Effects/coin");
    coin.coinAppear = street_pieces::CoinBurst;
    coin.coinDisappear = street_pieces::CoinBurst;
    parent.hubCoin = coin;
    // The handler holds a Ref and checks it, so an event that comes after the parent has gone does
    // nothing.
    animator.eventHandlers["Finish"] = [ref = Ref<HubCoinParent>(parent)](const AnimationEvent&) {
        if (HubCoinParent* p = ref.Get()) p->Finish();
    };
}

// The returned builder keeps its own copy of the figure's id, so it can run long after the
// caller's string is gone.
TemplateBuilder CoinWalkerTemplate(const std::string& figureId) {
    return [figureId](Object& root) {
        // Must come first: the HubInteractableKnicket fetched below is part of what this puts on
        // the root.
        BuildStreetWalker(root, figureId);
        // The coin rides on the figure's head, where the child sees it.
        Object& carried = root.AddChild("CarriedCoin");
        carried.transform.SetLocalPosition({0, 1.5f, 0});
        Object& face = street_pieces::CoinFace(carried);
        face.transform.SetLocalScale(Vec3{0.8f});
        auto* tap = root.Get<HubInteractableKnicket>();
        tap->isCoin = true;
        tap->coinSound = AudioClip::Load("Audio/Effects/coin");
        tap->coinEffect = street_pieces::CoinBurst;
        tap->coinTarget = carried;
    };
}

// `at` is the locket's foot, and the picture is centred half its height above it. The id goes into
// both the object's name and locketLocationID, so the two agree.
Object& LocketPiece(Object& set, int id, Vec3 at) {
    Object& locket = set.AddChild("Locket" + std::to_string(id));
    locket.transform.SetLocalPosition(at);
    kit::Cutout(locket, "Art", "Goods/locket.png", {0, street_pieces::LOCKET_SIZE / 2, 0}, street_pieces::LOCKET_SIZE);
    kit::Sparkles(locket, {0, street_pieces::LOCKET_SIZE / 2, 0.05f}, street_pieces::LOCKET_SIZE * 0.6f, 0);
    auto& hit = locket.Add<BoxCollider>();
    hit.SetSize(Vec3{street_pieces::LOCKET_SIZE * 1.9f});  // a small thing, but 64 px for a small finger
    hit.SetCenter({0, street_pieces::LOCKET_SIZE / 2, 0});
    auto& tap = locket.Add<Locket>();
    tap.locketLocationID = id;
    tap.interactionSounds = {AudioClip::Load("Audio/Effects/locket-chime")};
    return locket;
}

Object& Drifter(Object& set, const std::string& picture, Vec3 at, float height, float speed, float limit,
                bool towardsScreenLeft) {
    Object& drifter = set.AddChild("Drifter");
    drifter.transform.SetLocalPosition(at);
    kit::Cutout(drifter, "Art", picture, {0, 0, 0}, height);
    auto& drift = drifter.Add<CloudScrolling>();
    drift._speed = speed;
    drift._xLimit = limit;
    drift._direction = towardsScreenLeft ? CloudScrolling::Direction::Left : CloudScrolling::Direction::Right;
    return drifter;
}

// Heights are measured from the foot at `at`. The glow reaches from 0.11 below the top of the post
// to 0.23 above it, and the cap begins at 0.17 above, so the three parts overlap and no gap shows.
Object& Lamp(Object& set, Vec3 at, kit::Tone tone, float height) {
    Object& lamp = set.AddChild("Lamp");
    lamp.transform.SetLocalPosition(at);
    const kit::ToneColours& c = kit::Colours(tone);
    street_pieces::Block(lamp, "Post", Mesh::Cylinder(0.06f, height), c.shade, {0, height / 2, 0});
    street_pieces::Block(lamp, "Cap", Mesh::RoundedBox({0.34f, 0.1f, 0.34f}, 0.04f, 2), c.shade,
                         {0, height + 0.22f, 0});
    Object& glow = street_pieces::Block(lamp, "Glow", Mesh::Sphere(0.17f), kit::Colours(kit::Tone::Lemon).tint,
                                        {0, height + 0.06f, 0});
    glow.Get<MeshRenderer>()->material->lit = false;  // it shines, it is not lit
    return lamp;
}

Object& Bunting(Object& set, Vec3 from, Vec3 to, std::vector<kit::Tone> tones) {
    Object& bunting = set.AddChild("Bunting");
    constexpr float FLAG_STEP = 0.5f;  // world units between flags
    constexpr float SAG = 0.35f;
    // A string 5 units long gets 10 flags; one of 1 unit would get 2 and is raised to 3.
    const int flags = std::max(3, static_cast<int>(glm::length(to - from) / FLAG_STEP));
    for (int i = 0; i < flags; ++i) {
        // The half step keeps flags off the two ends: with 10 flags, t runs from 0.05 to 0.95.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(flags);
        Vec3 at = Lerp(from, to, t);
        // 4t(1 - t) is 1 at the middle and 0 at the ends, so the drop there is the full SAG of
        // 0.35.
        at.y -= SAG * 4 * t * (1 - t);  // the string hangs lowest in the middle
        // The tones repeat along the string in the order given, so the list needs at least one
        // entry.
        Object& flag = street_pieces::Block(bunting, "Flag", Mesh::RoundedBox({0.32f, 0.36f, 0.03f}, 0.05f, 2),
                                            kit::Colours(tones[static_cast<size_t>(i) % tones.size()]).main, at);
        flag.transform.SetLocalEuler({0, 0, 45});
    }
    return bunting;
}

Object& OutlineShape(Object& set, const std::string& name, const std::vector<Vec2>& outline, Color colour, Vec3 at) {
    Object& shape = set.AddChild(name);
    shape.transform.SetLocalPosition(at);
    auto& r = shape.Add<MeshRenderer>();
    r.material = Material::Create(colour, false);
    // The outline is set before ColliderToMesh is added, since the collider's points are what the
    // visible mesh is made from. One list therefore gives both the shape seen and the shape
    // touched.
    shape.Add<PolygonCollider2D>().SetPoints(outline);
    shape.Add<ColliderToMesh>();
    return shape;
}

Object& OutlineBand(Object& set, const std::string& name, const std::vector<Vec2>& outline, Color top, Color bottom,
                    float depth, Vec3 at) {
    Object& band = set.AddChild(name);
    band.transform.SetLocalPosition(at);
    auto& r = band.Add<MeshRenderer>();
    // White leaves the gradient texture's own colours untinted.
    r.material = Material::Create(Color{1, 1, 1, 1}, false);
    r.material->texture = street_pieces::Gradient(top, bottom);
    band.Add<PolygonCollider2D>().SetPoints(outline);
    auto& mesh = band.Add<ColliderToGradientMesh>();
    mesh.numberOfLayers = 2;
    // Two layers have a single space between them, so `depth` is the whole distance from front to
    // back.
    mesh.spaceBetweenLayers = depth;
    return band;
}

void Recolour(Object& root, Color to) {
    for (MeshRenderer* r : root.GetAllInChildren<MeshRenderer>(true)) {
        Color& c = r->OwnMaterial().color;
        // Keeps each material's own alpha, so see-through parts stay as see-through as they were;
        // the alpha of `to` is not used.
        c = {to.r, to.g, to.b, c.a};
    }
}

}  // namespace knickets::scenery
