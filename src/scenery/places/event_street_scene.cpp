/*
 * Builds one long street for three event games, with the data that lets it change season as the
 * camera moves. STRETCHES and the Looks tables share one index, so entry i gives a stretch its
 * shop, tune, decorations, moon and colours. Scenery common to the whole street draws with shared
 * materials, which both the LookBlend and the hub controller hold. Each stretch also gets an
 * EventStreetSegment and a trigger box pointing to it. The rig has to be made before the moons and
 * segments, because they are stored in its controller.
 */
#include "scenery/places/event_street_scene.hpp"

#include <array>

#include "engine/audio/audio_clip.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "hub/event_street/event_street_event_checker.hpp"
#include "hub/event_street/event_street_segment.hpp"
#include "hub/event_street/event_street_trigger.hpp"
#include "hub/event_street/hub_event_controller.hpp"
#include "hub/event_street/look_blend.hpp"
#include "scenery/kit/set_pieces.hpp"
#include "scenery/places/street_pieces.hpp"
#include "scenery/places/street_rig.hpp"
#include "scenery/places/street_walkers.hpp"

namespace knickets::scenery {

using engine::Color;
using engine::Object;
using engine::Vec3;

namespace event_street_layout {
constexpr float STRETCH = 16;  // world units of street per event game
constexpr float SHOP_WIDTH = 3.8f;
constexpr float SET_MARGIN = 24;
constexpr float PROP_HEIGHT = 0.9f;
constexpr float DECORATION_HEIGHT = 1.3f;
constexpr float MOON_HEIGHT = 6.4f;  // raised, in the top corner of the view
constexpr float MOON_SIZE = 1.6f;
constexpr float MOON_RIGHT = -2.3f;  // of the camera's x: screen right is -x
constexpr float MOON_DEPTH = -3;
constexpr float TRIGGER_DEPTH = 12;  // deep and tall enough to hold the camera wherever it stands
constexpr float TRIGGER_HEIGHT = 12;
constexpr float TRANSITION_SECONDS = 1.2f;
constexpr int CLOUDS_PER_STRETCH = 3;
constexpr int WALKERS_PER_STRETCH = 2;

struct Stretch {
    Scenes game;
    const char* title;
    kit::Tone tone;
    std::array<const char*, 3> goods;
    const char* topper;
    const char* tune;
    std::array<const char*, 3> decorations;  // shown only on this stretch
    const char* moon;
};

// Order matters: index i also picks the colour in each Looks, the position from StretchX and the
// moon slot in the builder, so reordering or adding an entry means changing those too.
const std::array<Stretch, 3> STRETCHES{{
    {Scenes::TrickOrTreat,
     "Trick or Treat",
     kit::Tone::Peach,
     {"treat-candy", "friendly-ghost", "little-bat"},
     "trickortreat-topper",
     "event-autumn",
     {"pumpkin-lamp", "autumn-leaf", "night-owl"},
     "harvest-moon"},
    {Scenes::GiftRun,
     "Gift Run",
     kit::Tone::Sky,
     {"gift-box", "jingle-bell", "tiny-tree"},
     "giftrun-topper",
     "event-winter",
     {"snow-friend", "snow-sled", "snowflake"},
     "winter-moon"},
    {Scenes::MiniGolf,
     "Mini Golf",
     kit::Tone::Mint,
     {"golf-flag", "spring-egg", "tulip-pot"},
     "minigolf-topper",
     "event-spring",
     {"hatching-egg", "bunny", "rainbow"},
     "spring-sun"},
}};

// The three looks of each shared material: autumn evening, winter, spring.
struct Looks {
    std::array<Color, 3> colours;
};
const Looks SKY{{Color::Hex("#ffbe8f"), Color::Hex("#cfe9ff"), Color::Hex("#a6e6ff")}};
const Looks CLOUD{{Color::Hex("#ffe2cf"), Color::Hex("#ffffff"), Color::Hex("#fff8fd")}};
const Looks TREE{{Color::Hex("#f0913f"), Color::Hex("#eef6ff"), Color::Hex("#ffb8d8")}};
const Looks BG_TREE{{Color::Hex("#c9733a"), Color::Hex("#cfe0ee"), Color::Hex("#86d694")}};
const Looks HEDGE{{Color::Hex("#a9883e"), Color::Hex("#e4eef6"), Color::Hex("#6fcf73")}};

std::string Good(const std::string& name) {
    return "Goods/" + name + ".png";
}

// With STRETCH at 16 the centres are 16, 0 and -16; the formula centres the row on the origin for
// exactly three stretches.
float StretchX(int i) {
    return STRETCH - STRETCH * static_cast<float>(i);  // the first at the left, which is +x
}

/// Every mesh named `part` under `root` draws with `material`.
void Share(Object& root, const std::string& part, const std::shared_ptr<engine::Material>& material) {
    // The host's name must match exactly. Matching meshes then hold one material, so a single
    // change recolours them all.
    for (engine::MeshRenderer* r : root.GetAllInChildren<engine::MeshRenderer>(true))
        if (r->Host().name == part) r->material = material;
}

/// The moons hang in the sky over wherever the camera is.
class FollowCameraX : public engine::Component {
public:
    // Done in LateUpdate so that camera moves made in Update are already in place. Only x is
    // copied, and without a main camera the object stays where it is.
    void LateUpdate() override {
        if (const engine::Camera* camera = engine::Camera::Main()) {
            const Vec3 at = Xform().Position();
            Xform().SetPosition({camera->Xform().Position().x, at.y, at.z});
        }
    }
};

// Starts the material in its first look with the transition at 0. The blend and the caller hold
// the same material, so what LookBlend changes shows on the meshes.
std::shared_ptr<engine::Material> Blended(LookBlend& blend, const Looks& looks) {
    auto material = engine::Material::Create(looks.colours[0], true);
    material->SetFloat(LookBlend::TRANSITION, 0);
    blend.blends.push_back({material, looks.colours});
    return material;
}
}  // namespace event_street_layout

void BuildEventStreetScene(engine::Scene& scene) {
    using namespace event_street_layout;
    const int count = static_cast<int>(STRETCHES.size());
    const float width = STRETCH * static_cast<float>(count) + SET_MARGIN;
    Object& set = scene.CreateRoot("Street");
    kit::Hills(set, width, -5);
    kit::Street(set, width);
    auto& blend = set.Add<LookBlend>();
    const auto sky = Blended(blend, SKY);
    const auto cloud = Blended(blend, CLOUD);
    const auto tree = Blended(blend, TREE);
    const auto bgTree = Blended(blend, BG_TREE);
    const auto hedge = Blended(blend, HEDGE);

    // Near and far trees need separate parents: Share picks meshes by name, and both kinds have
    // parts called Leaves that take different materials.
    Object& scenery = set.AddChild("Scenery");
    Object& farTrees = set.AddChild("FarTrees");
    Object& hedges = set.AddChild("Hedges");
    for (int i = 0; i < count; ++i) {
        const float x = StretchX(i);
        for (int c = 0; c < CLOUDS_PER_STRETCH; ++c)
            kit::Cloud(scenery, {x + 5 - 5.f * static_cast<float>(c), 5.4f + 0.5f * static_cast<float>(c % 2), -3.5f},
                       1.2f + 0.2f * static_cast<float>(c));
        for (float dx : {-6.f, 6.f}) kit::Tree(scenery, {x + dx, 0, -0.6f}, 2.6f);
        for (float dx : {-3.f, 3.5f, 7.5f}) kit::Tree(farTrees, {x + dx, 0, -3.2f}, 1.9f);
        for (float dx : {-5.f, -2.5f, 2.5f, 5.f}) {
            Object& bush = hedges.AddChild("Hedge");
            bush.transform.SetLocalPosition({x + dx, 0.35f, -1.1f});
            bush.Add<engine::MeshRenderer>().mesh = engine::Mesh::RoundedBox({2.2f, 0.7f, 0.6f}, 0.3f, 4);
        }
    }
    // Comes after the loop because Share reaches only meshes that already exist.
    Share(scenery, "Puff", cloud);
    Share(scenery, "Leaves", tree);
    Share(farTrees, "Leaves", bgTree);
    for (engine::MeshRenderer* r : hedges.GetAllInChildren<engine::MeshRenderer>(true)) r->material = hedge;

    const StreetLook look{.street = Scenes::EventStreet,
                          .tune = "event-winter",
                          .firstShopX = StretchX(0),
                          .lastShopX = StretchX(count - 1),
                          .makeController = [](Object& o) -> HubController& { return o.Add<HubEventController>(); }};
    // The cast relies on makeController above adding a HubEventController, so change the two
    // together.
    auto& hub = static_cast<HubEventController&>(StreetRig(scene, look, set));
    hub.playMusic = MusicPlayTime::Never;  // each stretch brings its own tune
    hub.backgroundMusic = nullptr;
    hub.skyMaterial = sky;
    hub.cloudMaterial = cloud;
    hub.treeMaterial = tree;
    hub.bgTreeMaterial = bgTree;
    hub.hedgeMaterial = hedge;
    hub.transitionTime = TRANSITION_SECONDS;
    hub.totalKnicketCount = WALKERS_PER_STRETCH;
    hub.totalKnicketCountOldDevice = 1;
    hub.knicketCoin = CoinWalkerTemplate(COIN_CARRIER_FIGURE);  // each stretch may get one
    // Without an object of this name blend.sky is left untouched.
    if (Object* camera = scene.FindAnywhere("Main Camera")) blend.sky = camera->Get<engine::Camera>();
    blend.skyBlend = 0;

    Object& moons = scene.CreateRoot("Moons");
    moons.Add<FollowCameraX>();
    // Listed in STRETCHES order, since moon i is stored through slot i. The three moons share one
    // position in the view.
    std::array<engine::Ref<Object>*, 3> moonSlots{&hub.halloweenMoon, &hub.christmasMoon, &hub.easterMoon};
    for (int i = 0; i < count; ++i) {
        Object& moon = kit::Cutout(moons, STRETCHES[i].moon, Good(STRETCHES[i].moon),
                                   {MOON_RIGHT, MOON_HEIGHT, MOON_DEPTH}, MOON_SIZE);
        *moonSlots[i] = moon;
    }

    for (int i = 0; i < count; ++i) {
        const Stretch& s = STRETCHES[i];
        const float x = StretchX(i);
        // The stretch object stays at the origin, so its children add x themselves. The shop and
        // prop hang from the set instead, outside the stretch.
        Object& stretch = set.AddChild(std::string("Stretch") + s.title);
        auto& segment = stretch.Add<EventStreetSegment>();
        segment.segmentName = s.game;
        segment.backgroundMusic = engine::AudioClip::Load(std::string("Audio/Tunes/") + s.tune);
        std::vector<std::string> goods;
        for (const char* g : s.goods) goods.push_back(Good(g));
        TappableShop(set, s.game, {"", s.title, s.tone, SHOP_WIDTH, goods, Good(s.topper)}, {x, 0, 0});
        // The middle decoration becomes the tappable prop; the other two are plain cutouts below.
        TappableProp(set, std::string("Prop") + std::to_string(i), Good(s.decorations[1]), {x - 3.4f, 0, 0.9f},
                     PROP_HEIGHT);
        // Decorations that belong to this stretch's season alone.
        Object& decorations = stretch.AddChild("Decorations");
        kit::Cutout(decorations, "Decoration", Good(s.decorations[0]), {x + 3.2f, DECORATION_HEIGHT / 2, 0.4f},
                    DECORATION_HEIGHT);
        kit::Cutout(decorations, "Decoration", Good(s.decorations[2]), {x - 6.2f, DECORATION_HEIGHT / 2, -0.2f},
                    DECORATION_HEIGHT);
        // Listing the parent covers both cutouts with one entry.
        segment.miscellaneous.push_back(decorations);
        // Where this stretch's walkers may stand.
        Object& spots = stretch.AddChild("KnicketSpots");
        // For the first stretch, at x = 16, the spots are at 14.4, 18 and 21, one more than the
        // two walkers a stretch is given.
        for (float dx : {-1.6f, 2.0f, 5.0f}) {
            Object& spot = spots.AddChild("Spot");
            spot.transform.SetLocalPosition({x + dx, 0, 2.0f});
            segment.knicketPositions.push_back(spot);
        }
        segment.knickets = StreetWalkerIds();
        // Stretch i puts forward entry i of the list, wrapping round if the list is shorter than
        // the street. The list must not be empty, as its size is the divisor.
        segment.priorityKnickets = {StreetWalkerIds()[static_cast<size_t>(i) % StreetWalkerIds().size()]};
        // The camera entering this stretch switches the street to it.
        Object& trigger = stretch.AddChild("Trigger");
        // A centre height of 4 makes the box run from -2 to 10, and a depth of 12 around z = 15
        // covers 9 to 21.
        trigger.transform.SetPosition({x, TRIGGER_HEIGHT / 2 - 2, 15});
        auto& box = trigger.Add<engine::BoxCollider>();
        // Exactly one stretch wide, so neighbouring boxes meet without overlapping: 24 to 8, 8 to
        // -8 and -8 to -24.
        box.SetSize({STRETCH, TRIGGER_HEIGHT, TRIGGER_DEPTH});
        box.SetTrigger(true);
        trigger.Add<EventStreetTrigger>().segment = segment;
        hub.segments.push_back(segment);
    }
    set.Add<EventStreetEventChecker>();
}

}  // namespace knickets::scenery
