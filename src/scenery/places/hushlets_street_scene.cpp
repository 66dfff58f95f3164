// The Hushlets street: a hushed lantern-lit night under the moon, stars twinkling, fireflies about, a
// storm flickering far beyond the hills, a tower with glowing windows, and Sucrette dozing by the road.
#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/image.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/object.hpp"
#include "hub/decor/hub_lightning.hpp"
#include "hub/decor/parrallax.hpp"
#include "hub/decor/sucrette_hub_controller.hpp"
#include "hub/decor/window_scroller.hpp"
#include "hub/hushlets/hushlets_street_hub.hpp"
#include "hub/streets/hub_interactable_object.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/figure.hpp"
#include "scenery/places/character_view.hpp"
#include "scenery/places/more_streets.hpp"
#include "scenery/places/street_pieces.hpp"
#include "scenery/places/street_scene.hpp"

namespace knickets::scenery {

using namespace engine;
using kit::Tone;

namespace hushlets_street {
constexpr float SUCRETTE_HEIGHT = 1.6f;
constexpr int STARS = 40;
constexpr float TOWER_DEPTH = -7;
constexpr int TOWER_FLOORS = 5;
// Five floors of 1.1 make the tower 5.5 high.
constexpr float FLOOR_HEIGHT = 1.1f;

/// Sucrette's tap: it reaches her controller the way taps reach everything in a street.
class SucretteTap : public HubInteractableObject {
public:
    Ref<SucretteHubController> sucrette;
    void Interact() override {
        kit::PlayEffect("tap");
        // The sound plays even if the reference is empty; only the call to her controller depends
        // on it.
        if (SucretteHubController* s = sucrette.Get()) s->OnTapped();
    }
};

// Leans the body one way at a quarter of the clip and the other way at three quarters, squashing
// it halfway. With 4 seconds, lean 3 and dip 0.02 it leans 3 degrees at 1 s and -3 at 3 s, and is
// 1.02 wide and 0.98 tall at 2 s. First and last keys match, so a loop shows no jump.
std::shared_ptr<const AnimationClip> Sway(const char* name, float seconds, float lean, float dip, bool loop) {
    auto clip = std::make_shared<AnimationClip>(name, seconds, loop);
    clip->Rotation(
        "Body",
        {{0, Vec3{0}}, {seconds / 4, Vec3{0, 0, lean}}, {seconds * 3 / 4, Vec3{0, 0, -lean}}, {seconds, Vec3{0}}});
    clip->Scale("Body", {{0, Vec3{1}}, {seconds / 2, Vec3{1 + dip, 1 - dip, 1}}, {seconds, Vec3{1}}});
    return clip;
}

// Rises 0.6 by 0.3 s, lands at 0.6 s and rests until 0.8 s, with the turn ending on landing. Keep
// turns a whole number, so that she finishes facing the way the next clip starts.
std::shared_ptr<const AnimationClip> Hop(const char* name, float turns) {
    auto clip = std::make_shared<AnimationClip>(name, 0.8f);
    clip->Position("Body", {{0, Vec3{0}}, {0.3f, Vec3{0, 0.6f, 0}}, {0.6f, Vec3{0}}, {0.8f, Vec3{0}}});
    clip->Rotation("Body", {{0, Vec3{0}}, {0.6f, Vec3{0, 360 * turns, 0}}, {0.8f, Vec3{0, 360 * turns, 0}}});
    return clip;
}

/// Awake a while, then dozing; a tap while she dozes wakes her with a hop or a twirl, chosen by "State".
const std::shared_ptr<const AnimatorController>& SucretteController() {
    // Built on the first call and shared afterwards, so nothing that belongs to one character may
    // be kept in it.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddInt(SucretteHubController::STATE_INT).AddTrigger(SucretteHubController::TAPPED_TRIGGER);
        auto& base = c->AddLayer("Base");
        base.AddState("Idle", Sway("Idle", 4, 3, 0.02f, false))
            .AddTransition(SucretteHubController::SLOW_IDLE_STATE)
            .ExitTime(1);
        base.AddState(SucretteHubController::SLOW_IDLE_STATE, Sway("SlowIdle", 3, 8, 0.06f, true));
        base.AddState("Hop", Hop("Hop", 0)).AddTransition("Idle").ExitTime(1);
        base.AddState("Twirl", Hop("Twirl", 1)).AddTransition("Idle").ExitTime(1);
        // Looks up the slow idle state, which must have been added by now. Both conditions have to
        // hold: a tap with State 0 hops, with State 1 twirls, and another value leaves her dozing.
        // After the 0.8 second clip she goes back to Idle, and from there to dozing.
        for (const auto& [state, mood] : {std::pair{"Hop", 0}, std::pair{"Twirl", 1}})
            base.State(SucretteHubController::SLOW_IDLE_STATE)
                ->AddTransition(state)
                .When(SucretteHubController::TAPPED_TRIGGER)
                .When(SucretteHubController::STATE_INT, ConditionMode::Equals, static_cast<float>(mood));
        return c;
    }();
    return controller;
}

// The clips move a child named Body, so the figure goes under it while the animator and collider
// sit on the root. The tap area therefore keeps still while she hops.
void Sucrette(Object& set, Vec3 at) {
    Object& root = set.AddChild("Sucrette");
    root.transform.SetLocalPosition(at);
    Object& body = root.AddChild("Body");
    kit::Figure(body, CharacterActor(RendererCharacter::Sucrette), Vec3{0}, SUCRETTE_HEIGHT);
    root.Add<Animator>().controller = SucretteController();
    auto& sucrette = root.Add<SucretteHubController>();
    auto& hit = root.Add<BoxCollider>();
    // 1.28 wide and 1.6 tall, with the centre raised by half the height so that the box stands on
    // the ground.
    hit.SetSize({SUCRETTE_HEIGHT * 0.8f, SUCRETTE_HEIGHT, 0.6f});
    hit.SetCenter({0, SUCRETTE_HEIGHT / 2, 0});
    root.Add<SucretteTap>().sucrette = sucrette;
}

Object& Glow(Object& parent, const std::string& name, std::shared_ptr<Mesh> mesh, Color colour, Vec3 at) {
    Object& o = parent.AddChild(name);
    o.transform.SetLocalPosition(at);
    auto& r = o.Add<MeshRenderer>();
    r.mesh = std::move(mesh);
    r.material = Material::Create(colour, false);
    return o;
}

/// Warm at the foot, dimming towards the top: each window shows its own band of it.
std::shared_ptr<Texture> WindowLight() {
    constexpr int ROWS = 32;
    Image image(2, ROWS);
    for (int y = 0; y < ROWS; ++y) {
        // Dividing by ROWS - 1 makes t exactly 1 on the last row, so row 0 is the full warm colour
        // and row 31 the full dim one.
        const float t = static_cast<float>(y) / (ROWS - 1);
        const Color warm = kit::Colours(Tone::Lemon).main, dim = kit::Colours(Tone::Grape).tint;
        const Color c{Lerp(warm.r, dim.r, t), Lerp(warm.g, dim.g, t), Lerp(warm.b, dim.b, t), 1};
        image.Set(0, y, c);
        image.Set(1, y, c);
    }
    return Texture::Create(image);
}

void Tower(Object& set, Vec3 at) {
    Object& tower = set.AddChild("Tower");
    tower.transform.SetLocalPosition(at);
    const float height = TOWER_FLOORS * FLOOR_HEIGHT;
    Glow(tower, "Walls", Mesh::RoundedBox({2.2f, height, 1}, 0.2f, 3), Color::Hex("#5b4a9e"), {0, height / 2, 0});
    Glow(tower, "Roof", Mesh::Sphere(1.2f), Color::Hex("#7d55c7"), {0, height, 0});
    // The windows share this texture but have a material each, so one can be scrolled without
    // shifting the others.
    const std::shared_ptr<Texture> light = WindowLight();
    for (int floor = 0; floor < TOWER_FLOORS; ++floor) {
        Object& window = tower.AddChild("Window" + std::to_string(floor));
        // Mid-floor heights, from 0.55 up to 4.95. The front of the walls is at 0.5, so 0.52 keeps
        // the pane just clear of it.
        window.transform.SetLocalPosition({0, FLOOR_HEIGHT * (static_cast<float>(floor) + 0.5f), 0.52f});
        window.transform.SetLocalEuler({0, 180, 0});  // quads face -z; turn them to the street
        auto& r = window.Add<MeshRenderer>();
        r.mesh = Mesh::Quad({0.7f, 0.6f});
        r.material = Material::Create(Color{1, 1, 1, 1}, false);
        r.material->texture = light;
        // A window shows 0.3 of the texture's height. Added to the largest scroll, 0.7, that makes
        // 1, so the band can reach the top without wrapping; change the two together.
        r.material->tiling = {1, 0.3f};
        auto& scroller = window.Add<WindowScroller>();
        scroller.windowRenderers = {r};
        scroller.maxUVScroll = 0.7f;
        scroller.minHeight = 0;
        scroller.maxHeight = height;
    }
    tower.Add<ParrallaxChild>();
}

void Storm(Object& set, float minX, float maxX) {
    Object& storm = set.AddChild("Storm");
    storm.transform.SetLocalPosition({0, 3.5f, -14});
    Object& flash = Glow(storm, "Flash", Mesh::Sphere(4), kit::Colours(Tone::Grape).tint, Vec3{0});
    // Flattens the sphere of radius 4 to 6.4 across, 4 up and 1.2 deep.
    flash.transform.SetLocalScale({1.6f, 1, 0.3f});
    auto& lightning = storm.Add<HubLightning>();
    lightning.lightning = flash;
    lightning.lightningDuration = 0.12f;
    lightning.minTimeBetweenStrikes = 5;
    lightning.maxTimeBetweenStrikes = 11;
    lightning.thunderDelay = 0.8f;
    lightning.thunderSound = AudioClip::Load("Audio/Effects/thunder-soft");
    lightning.minX = minX;
    lightning.maxX = maxX;
}

void Dress(const StreetSet& s) {
    // Stars in a loose band over the roofs, each a small glowing bead.
    for (int i = 0; i < STARS; ++i) {
        // Starts 8 units outside the first shop and steps towards -x, spreading the stars over
        // four fifths of the street's width.
        const float x = s.firstX + 8 - (s.width * 0.8f) * static_cast<float>(i) / STARS;
        // A fixed scatter, the same on every build. The remainders for the first four stars are 0,
        // 14, 5 and 19, giving heights of 5.4, 6.8, 5.9 and 7.3; the largest, 22, gives 7.6.
        const float y = 5.4f + static_cast<float>((i * 37) % 23) / 10;
        Glow(s.set, "Star", Mesh::Sphere(0.05f + 0.02f * static_cast<float>(i % 3), 8), kit::Paper(),
             {x, y, -6.f - static_cast<float>(i % 4)});
    }
    Object& moon = Glow(s.set, "Moon", Mesh::Sphere(1.1f), kit::Colours(Tone::Lemon).tint, {s.firstX - 1, 7.2f, -12});
    moon.Add<ParrallaxChild>();
    Tower(s.set, {s.lastX - 3.2f, 0, TOWER_DEPTH});
    // Shops run from +x to -x, so the last shop gives the lower bound and the first the upper.
    Storm(s.set, s.lastX - 6, s.firstX + 6);
    for (int i = 0; i < 3; ++i) Lamp(s.set, {s.ShopX(i) - 2.3f, 0, 1.0f}, Tone::Grape, 2.5f);
    for (int i = 0; i < 3; ++i) kit::Sparkles(s.set, {s.ShopX(i), 1.2f, 1.2f}, 1.6f, 0);  // fireflies
    Sucrette(s.set, {s.firstX + 3.2f, 0, 1.6f});
}

// Passed to the plan below, so that this street runs on a HushletsStreetHub.
HubController& MakeController(Object& host) {
    return host.Add<HushletsStreetHub>();
}
}  // namespace hushlets_street

void BuildHushletsStreetScene(Scene& scene) {
    StreetMood mood;
    mood.sky = Color::Hex("#4a3d8c");
    mood.hills = Color::Hex("#5f4fa8");
    mood.pavement = Color::Hex("#b7a3e6");
    mood.kerb = kit::Colours(Tone::Grape).shade;
    mood.road = Color::Hex("#8d78cc");
    mood.leaves = Color::Hex("#3f9c8a");  // a tree by moonlight
    mood.clouds = false;
    mood.parallax = true;
    mood.dress = hushlets_street::Dress;
    // Built once the mood is complete; the controller is then set on the plan before
    // BuildStreetScene reads it.
    StreetPlan plan{Scenes::HushletsStreet, "street-hushlets", mood};
    plan.controller = hushlets_street::MakeController;
    BuildStreetScene(
        scene, plan,
        {
            {Scenes::BoneToss, "Bone Toss", Tone::Peach, {"bone", "paw-prints", "ball"}, "bonetoss-topper"},
            {Scenes::KnicketsSling, "Star Sling", Tone::Sky, {"glowing-star", "bell", "moon"}, "knicketssling-topper"},
        },
        {"lantern", "mushroom", "bell"});
}

}  // namespace knickets::scenery
