#include "scenery/places/pipwick_scene.hpp"
#include "scenery/places/quest_givers.hpp"

#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/ray.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/controls/button_3d.hpp"
#include "framework/core/enum_names.hpp"
#include "hub/hushlets/hub_interactable_hushlets_overworld.hpp"
#include "hub/town/hub_interactable_overworld.hpp"
#include "hub/town/overworld_camera_controller.hpp"
#include "hub/town/overworld_camera_ray_caster.hpp"
#include "hub/town/overworld_hub_controller.hpp"
#include "hub/tutorial/hub_tutorial_world.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/set_pieces.hpp"
#include "scenery/kit/widgets/term_words.hpp"

namespace knickets::scenery {

using namespace engine;
using kit::Tone;

namespace pipwick_map {
constexpr Vec3 VIEW_FROM{0, 26, 17};  // above and in front of the point the camera looks at
constexpr float TOWN_CAMERA_FOV = 40;
constexpr float GROUND_SIZE = 160;  // wide enough that every ray of the view meets it
// The ground is laid in tiles: only those in view are drawn, and its gloss, worked out at their corners, changes
// too slowly across one to be seen.
constexpr int GROUND_TILES = 32;
constexpr float TOWN_HALF_WIDTH = 22;  // the middle of the view stays over the town
constexpr float MARKER_SIGN_UNITS = 100;
constexpr float SIGN_RESTING = 0.7f;  // the sign's size while its street is far from the view's middle
constexpr float SIGN_POPPED = 1.3f;
constexpr float SIGN_LEAN = 40;  // degrees, back towards the camera above
constexpr float PADLOCK_LEAN = 50;
constexpr float PLOT_RADIUS = 4.4f;
constexpr float SHOP_SCALE = 1.4f;
// Opaque meshes are drawn nearest first, unless their order says otherwise: what lies flat under the rest
// comes after it, the ground itself last, so that their pixels are shaded only where nothing stands on them.
constexpr int FLAT_ORDER = 1;
constexpr int GROUND_ORDER = 2;
constexpr int QUEST_MARKERS = 3;              // signs over a street for its quests
constexpr float QUEST_MARKER_HEIGHT = 10.5f;  // above the plot, clear of the street's own sign

struct Marker {
    Scenes street;
    const char* title;
    Tone tone;
    Vec3 at;
    const char* topper;
    const char* good;
};

// Screen right is -x: the camera looks along -z.
const Marker MARKERS[] = {
    {Scenes::MainStreet, "Main Street", Tone::Lemon, {0, 0, 0}, "candyshop-topper", "wrapped-sweet"},
    {Scenes::FoodStreet, "Food Street", Tone::Peach, {-12, 0, 3}, "cookaroo-topper", "cake-slice"},
    {Scenes::FashionStreet, "Fashion Street", Tone::Pink, {12, 0, 3}, "fashionboutique-topper", "dress"},
    {Scenes::PartyStreet, "Party Street", Tone::Grape, {-11, 0, -11}, "danceparty-topper", "party-popper"},
    {Scenes::VacationStreet, "Vacation Street", Tone::Sky, {11, 0, -11}, "luggagestack-topper", "sunglasses"},
    {Scenes::HushletsStreet, "Hushlets Lane", Tone::Grape, {0, 0, -21}, "knicketssling-topper", "moon"},
    {Scenes::Cafe, "Cafe", Tone::Pink, {-20, 0, -6}, "cupcake", "teacup"},
    {Scenes::EventStreet, "Event Street", Tone::Mint, {20, 0, -6}, "giftrun-topper", "friendly-ghost"},
};
constexpr float CLEARING = PLOT_RADIUS + 2.5f;  // no house or tree stands this near a street's plot

constexpr Vec3 POND_AT{19, 0, -21};  // in a corner, clear of the lanes
constexpr float POND_CLEARING = 6.5f;

bool InAClearing(Vec3 at) {
    if (glm::distance(Vec2{at.x, at.z}, Vec2{POND_AT.x, POND_AT.z}) < POND_CLEARING) return true;
    for (const Marker& m : MARKERS)
        if (glm::distance(Vec2{at.x, at.z}, Vec2{m.at.x, m.at.z}) < CLEARING) return true;
    return false;
}

using kit::Block;

/// A large flat surface lit at its corners only (Material::glossAtCorners), where that looks the same.
Object& LitAtCorners(Object& o) {
    o.Get<MeshRenderer>()->material->glossAtCorners = true;
    return o;
}

/// The top of a block of ground `size` across and one unit deep, in tiles.
std::shared_ptr<Mesh> GroundTop(float size) {
    const float tile = size / GROUND_TILES;
    const std::shared_ptr<Mesh> piece = Mesh::Plane({tile, tile});
    std::vector<Mesh::Piece> pieces;
    for (int j = 0; j < GROUND_TILES; ++j)
        for (int i = 0; i < GROUND_TILES; ++i) {
            const Vec3 at{(static_cast<float>(i) + 0.5f) * tile - size / 2, 0.5f,
                          (static_cast<float>(j) + 0.5f) * tile - size / 2};
            pieces.push_back({piece.get(), glm::translate(Mat4(1), at)});
        }
    return Mesh::Merge(pieces);
}

std::shared_ptr<const AnimationClip> SignSize(const char* name, float from, float to) {
    auto clip = std::make_shared<AnimationClip>(name, 0.3f);
    clip->Scale("Sign", {{0, Vec3{from}}, {0.2f, Vec3{to * 1.12f}}, {0.3f, Vec3{to}}});
    return clip;
}

/// The marker's sign grows when its street comes near the middle of the view, and shrinks away again.
const std::shared_ptr<const AnimatorController>& MarkerController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddBool(HubInteractableOverworld::POP_UP_BOOL);
        auto& base = c->AddLayer("Base");
        // At rest until the first pop-up, so that nothing shrinks when the map opens.
        base.AddState("Rest", SignSize("Rest", SIGN_RESTING, SIGN_RESTING))
            .AddTransition("Up")
            .When(HubInteractableOverworld::POP_UP_BOOL);
        base.AddState("Down", SignSize("Down", SIGN_POPPED, SIGN_RESTING))
            .AddTransition("Up")
            .When(HubInteractableOverworld::POP_UP_BOOL);
        base.AddState("Up", SignSize("Up", SIGN_RESTING, SIGN_POPPED))
            .AddTransition("Down")
            .When(HubInteractableOverworld::POP_UP_BOOL, ConditionMode::IfNot);
        return c;
    }();
    return controller;
}

void Sign(Object& marker, const Marker& m) {
    const kit::ToneColours& c = kit::Colours(m.tone);
    Object& sign = marker.AddChild("Sign");
    sign.transform.SetLocalPosition({0, 7.0f, 1.2f});
    sign.transform.SetLocalEuler({-SIGN_LEAN, 0, 0});  // leant back towards the camera above
    sign.transform.SetLocalScale(Vec3{SIGN_RESTING});
    Block(sign, "Pole", Mesh::Cylinder(0.08f, 1.6f), kit::Paper(), {0, -1.2f, -0.1f});
    Block(sign, "Rim", Mesh::RoundedBox({4.4f, 1.2f, 0.14f}, 0.55f, 6), c.shade, {0, 0, 0});
    Block(sign, "Plate", Mesh::RoundedBox({4.2f, 1.0f, 0.16f}, 0.48f, 6), c.main, {0, 0, 0.02f});
    Object& canvasObject = sign.AddChild("Words");
    canvasObject.transform.SetLocalPosition({0, 0, 0.12f});
    canvasObject.transform.SetLocalEuler({0, 180, 0});  // canvases face -z; turn it to the camera
    canvasObject.transform.SetLocalScale(Vec3{1 / MARKER_SIGN_UNITS});
    canvasObject.Add<Canvas>().mode = Canvas::Mode::World;
    canvasObject.Add<RectTransform>().sizeDelta = {400, 90};
    Object& words = canvasObject.AddChild("Title");
    words.Add<RectTransform>().Stretch();
    auto& text = words.Add<Text>();
    text.text = m.title;
    text.fontSize = 58;
    text.autoSize = true;
    text.minSize = 24;
    text.alignment = TextAlign::Center;
    text.color = kit::Paper();
    text.outlineWidth = 4;
    text.outlineColor = c.shade;
    kit::ShowAndFollowTerm(text, "World/Street/" + EnumText(m.street));
}

/// The Hushlets street's marker: greyed and padlocked until its three lockets are found.
HubInteractableOverworld& HushletsMarker(Object& marker, Object& look) {
    auto& place = marker.Add<HubInteractableHushletsOverworld>();
    place.streetSprite = look;
    Object& lock = kit::Cutout(marker, "Padlock", "Interface/lock.png", {0, 2.2f, 3.4f}, 3.2f);
    lock.transform.SetLocalEuler({PADLOCK_LEAN, 180, 0});  // turned to the street, so it leans back the other way
    place.lockedSpriteGO = lock;
    Object& sparkle = marker.AddChild("UnlockSparkle");
    kit::Sparkles(sparkle, {0, 3, 2}, 3.5f, 0);
    kit::Confetti(sparkle, {0, 4, 2}, 2);
    sparkle.SetActive(false);
    place.unlockParticleGO = sparkle;
    return place;
}

void TapRing(Object& root) {
    kit::Sparkles(root, Vec3{0}, 0.05f, 0.5f);
    Destroy(root, 0.6f);
}

Object& StreetMarker(Object& town, const Marker& m) {
    Object& marker = town.AddChild(EnumText(m.street));
    marker.layer = 0;  // only the ground itself answers the camera's rays
    marker.transform.SetPosition(m.at);
    // A little plot of the street: a pad, a shop front, and trees either side.
    LitAtCorners(Block(marker, "Pad", Mesh::Cylinder(PLOT_RADIUS, 0.2f), kit::Colours(m.tone).tint, {0, 0.1f, 0}));
    LitAtCorners(
        Block(marker, "PadRim", Mesh::Cylinder(PLOT_RADIUS + 0.3f, 0.12f), kit::Colours(m.tone).main, {0, 0.06f, 0}))
        .Get<MeshRenderer>()
        ->sortingOrder = FLAT_ORDER;
    Object& shop = kit::ShopFront(marker,
                                  {"Shop",
                                   "",
                                   m.tone,
                                   3.0f,
                                   {std::string("Goods/") + m.good + ".png"},
                                   std::string("Goods/") + m.topper + ".png"},
                                  {0, 0.2f, 0});
    shop.transform.SetLocalScale(Vec3{SHOP_SCALE});
    kit::MergeSolids(kit::Tree(marker, {3.4f, 0.2f, -0.8f}, 2.4f));
    kit::MergeSolids(kit::Tree(marker, {-3.4f, 0.2f, -0.8f}, 2.2f));
    Sign(marker, m);
    QuestMarkers(marker, QUEST_MARKERS, QUEST_MARKER_HEIGHT, SIGN_LEAN);

    auto& hit = marker.Add<BoxCollider>();
    hit.SetSize({7, 6, 7});
    hit.SetCenter({0, 3, 0});
    marker.Add<Animator>().controller = MarkerController();
    HubInteractableOverworld& place =
        m.street == Scenes::HushletsStreet ? HushletsMarker(marker, shop) : marker.Add<HubInteractableOverworld>();
    place.street = m.street;
    place.hubTouchIndicatorPrefab = TapRing;
    place.interactionSounds = {AudioClip::Load("Audio/Effects/tap")};
    marker.Add<Button3D>().onClickActions.Add(place, &HubInteractableOverworld::Interact);
    return marker;
}

/// A little house of the town: walls, a pitched roof, a door and a window.
void Cottage(Object& town, Vec3 at, Tone tone, float yaw) {
    const kit::ToneColours& c = kit::Colours(tone);
    Object& house = town.AddChild("Cottage");
    house.transform.SetLocalPosition(at);
    house.transform.SetLocalEuler({0, yaw, 0});
    Block(house, "Walls", Mesh::RoundedBox({2.2f, 1.6f, 1.8f}, 0.12f, 3), kit::Paper(), {0, 0.8f, 0});
    for (float side : {-1.f, 1.f}) {
        Object& roof =
            Block(house, "Roof", Mesh::RoundedBox({2.5f, 0.2f, 1.4f}, 0.08f, 2), c.main, {0, 1.95f, side * 0.5f});
        roof.transform.SetLocalEuler({side * 35, 0, 0});
    }
    Block(house, "Door", Mesh::RoundedBox({0.5f, 0.8f, 0.06f}, 0.1f, 2), c.shade, {0.45f, 0.4f, 0.92f});
    Block(house, "Window", Mesh::RoundedBox({0.5f, 0.45f, 0.06f}, 0.1f, 2), kit::Colours(Tone::Sky).tint,
          {-0.45f, 0.9f, 0.92f});
    kit::MergeSolids(house);
}

void Lane(Object& town, Vec3 from, Vec3 to) {
    const Vec3 mid = (from + to) * 0.5f;
    const Vec3 way = to - from;
    Object& lane = Block(town, "Lane", Mesh::RoundedBox({2.2f, 0.1f, glm::length(way)}, 0.05f, 2),
                         kit::Colours(Tone::Peach).tint, {mid.x, 0.02f, mid.z});
    lane.transform.SetLocalEuler({0, glm::degrees(std::atan2(way.x, way.z)), 0});
    // Lit at each pixel all the same: its rounded edges catch a thin line of highlight that the corners miss.
    lane.Get<MeshRenderer>()->sortingOrder = FLAT_ORDER;
}
}  // namespace pipwick_map
using namespace pipwick_map;

void BuildPipwickScene(Scene& scene) {
    Object& sun = scene.CreateRoot("Sun");
    sun.Add<Light>();
    sun.transform.SetEuler({55, 150, 0});

    Object& town = scene.CreateRoot("Town");
    Object& ground = LitAtCorners(Block(town, "Ground", GroundTop(GROUND_SIZE), kit::Leaf(), {0, -0.5f, -8}));
    ground.layer = BACKGROUND_LAYER;
    ground.Get<MeshRenderer>()->sortingOrder = GROUND_ORDER;
    ground.Add<BoxCollider>().SetSize({GROUND_SIZE, 1, GROUND_SIZE});
    ground.Add<OverworldCameraController>();
    LitAtCorners(
        Block(town, "Pond", Mesh::Cylinder(4.5f, 0.1f), kit::Colours(Tone::Sky).main, POND_AT + Vec3{0, 0.01f, 0}));
    LitAtCorners(Block(town, "PondEdge", Mesh::Cylinder(5.0f, 0.06f), kit::Colours(Tone::Sky).tint, POND_AT))
        .Get<MeshRenderer>()
        ->sortingOrder = FLAT_ORDER;
    for (const Marker& m : MARKERS)
        if (m.street != Scenes::MainStreet) Lane(town, MARKERS[0].at, m.at);
    const Vec3 trees[] = {{-6, 0, 7},    {7, 0, 6},    {-24, 0, 2},   {22, 0, 1},    {-5, 0, -25}, {6, 0, -27},
                          {-26, 0, -14}, {24, 0, -13}, {-8, 0, -12},  {11, 0, -12},  {14, 0, 9},   {-15, 0, 10},
                          {2, 0, 11},    {-3, 0, 14},  {18, 0, -20},  {-18, 0, -22}, {28, 0, -4},  {-30, 0, -6},
                          {-9, 0, -29},  {8, 0, -31},  {-15, 0, -30}, {3, 0, -33},   {-4, 0, -32}, {13, 0, -29}};
    for (size_t i = 0; i < std::size(trees); ++i)
        if (!InAClearing(trees[i])) kit::MergeSolids(kit::Tree(town, trees[i], i % 2 ? 2.4f : 3.0f));
    struct Home {
        Vec3 at;
        Tone tone;
        float yaw;
    };
    const Home homes[] = {
        {{9, 0, 2}, Tone::Pink, 10},      {{13, 0, -3}, Tone::Sky, -15},   {{8, 0, 10}, Tone::Mint, 5},
        {{-18, 0, 13}, Tone::Grape, -10}, {{-7, 0, 12}, Tone::Lemon, 15},  {{19, 0, 5}, Tone::Peach, 0},
        {{-24, 0, 8}, Tone::Pink, 20},    {{16, 0, -14}, Tone::Mint, -5},  {{-12, 0, -17}, Tone::Sky, 8},
        {{4, 0, -20}, Tone::Grape, 0},    {{-4, 0, -19}, Tone::Lemon, 12}, {{-26, 0, -2}, Tone::Mint, -8}};
    for (const Home& h : homes)
        if (!InAClearing(h.at)) Cottage(town, h.at, h.tone, h.yaw);
    for (int i = 0; i < 4; ++i)
        kit::MergeSolids(kit::Cloud(
            town, {-18.f + 12 * static_cast<float>(i), 12.f + static_cast<float>(i % 2) * 2, -20.f - 4 * i}, 2.4f));

    Object& cameraObject = scene.CreateRoot("Main Camera");
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.Add<Camera>();
    camera.backgroundColor = kit::SkyBlue();
    camera.fieldOfView = TOWN_CAMERA_FOV;
    cameraObject.transform.SetPosition(VIEW_FROM);
    cameraObject.transform.LookAt({0, 0, 0});
    auto& caster = cameraObject.Add<OverworldCameraRayCaster>();
    caster.groundMin = {-TOWN_HALF_WIDTH, -TOWN_HALF_WIDTH - 6};
    caster.groundMax = {TOWN_HALF_WIDTH, 6};
    // Markers stand on the ground, so that a drag begun on one still moves the map.
    for (const Marker& m : MARKERS)
        caster.overworldLocations.push_back(StreetMarker(ground, m).Get<HubInteractableOverworld>());

    Object& controllerObject = scene.CreateRoot("OverworldHubController");
    auto& hub = controllerObject.Add<OverworldHubController>();
    controllerObject.Add<HubTutorialWorld>();  // what the first-run tutorial asks of this place
    hub.game = Scenes::Pipwick;
    hub.hasCountdown = false;
    hub.playMusic = MusicPlayTime::Immediately;
    hub.backgroundMusic = AudioClip::Load("Audio/Tunes/town");
}

}  // namespace knickets::scenery
