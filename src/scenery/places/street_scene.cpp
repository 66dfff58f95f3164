#include "scenery/places/street_scene.hpp"

#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "hub/decor/parrallax.hpp"
#include "hub/streets/cam_scroll.hpp"
#include "hub/streets/camera_pan.hpp"
#include "hub/streets/hub_controller.hpp"
#include "hub/streets/hub_interactable_prop.hpp"
#include "scenery/kit/set_pieces.hpp"
#include "scenery/places/street_pieces.hpp"
#include "scenery/places/street_walkers.hpp"

namespace knickets::scenery {

using engine::Vec3;

namespace street_layout {
constexpr float SHOP_WIDTH = 3.6f;
constexpr float SHOP_STEP = 4.6f;  // from one shop's middle to the next
constexpr float SET_MARGIN = 24;   // scenery beyond the end shops, past the hard bounds
constexpr float PROP_HEIGHT = 0.85f;
constexpr float COIN_SPAWN_HEIGHT = 0.6f;  // where a hidden coin comes out of a prop
constexpr int CLOUDS = 7;
// A layer at depth -PARALLAX_DISTANCE follows this share of the camera's travel, so the backdrop seems
// farther off than it stands; the layers are at negative z, so the positive distance makes them follow.
constexpr float PARALLAX_SHARE = 0.35f;
constexpr float PARALLAX_DISTANCE = 8;

std::string Good(const std::string& name) {
    return "Goods/" + name + ".png";
}

void Tint(engine::Object* part, engine::Color colour) {
    if (part) Recolour(*part, colour);
}

/// The camera carries the parallax master, across the street's soft bounds; the backdrop's layers were
/// made before it, so they are told where it is.
void AddParallax(CameraPan& camera, const CamScroll& scroll) {
    auto& master = camera.Host().Add<ParrallaxMaster>();
    master.topLeftBounds = {scroll.softMaxX, 0};
    master.bottomRightBounds = {scroll.softMinX, 1};
    master.maxParrallax = {(scroll.softMaxX - scroll.softMinX) * PARALLAX_SHARE, 0};
    master.distanceMultiplier = PARALLAX_DISTANCE;
    for (ParrallaxChild* layer : engine::FindObjectsOfType<ParrallaxChild>(true)) layer->master = master;
}
}  // namespace street_layout

float StreetSet::ShopX(int i) const {
    return firstX - street_layout::SHOP_STEP * static_cast<float>(i);
}

void BuildStreetScene(engine::Scene& scene, const StreetPlan& plan, const std::vector<ShopRow>& shops,
                      const std::vector<std::string>& props) {
    using namespace street_layout;
    const StreetMood& mood = plan.mood;
    const int count = static_cast<int>(shops.size());
    // The first shop stands at the left of the screen, which is +x.
    const float firstX = SHOP_STEP * static_cast<float>(count - 1) / 2;
    const auto shopX = [&](int i) { return firstX - SHOP_STEP * static_cast<float>(i); };
    const float width = SHOP_STEP * static_cast<float>(count) + SET_MARGIN;

    engine::Object& set = scene.CreateRoot("Street");
    if (mood.hillsShown) Tint(&kit::Hills(set, width, -5), mood.hills);
    engine::Object& street = kit::Street(set, width);
    Tint(street.Find("Pavement"), mood.pavement);
    Tint(street.Find("Kerb"), mood.kerb);
    Tint(street.Find("Road"), mood.road);
    for (int i = 0; i < CLOUDS && mood.clouds; ++i) {
        const float x = firstX + 6 - 4.4f * static_cast<float>(i);
        kit::MergeSolids(kit::Cloud(set,
                                    {x, 5.4f + 0.5f * static_cast<float>(i % 3), -3.0f - static_cast<float>(i % 2)},
                                    1.2f + 0.2f * static_cast<float>(i % 3)));
    }
    for (int i = 0; i <= count && mood.trees; ++i) {
        engine::Object& tree = kit::Tree(set, {shopX(i) + SHOP_STEP / 2, 0, -0.6f}, i % 2 ? 2.2f : 2.6f);
        for (int c = 0; c < tree.ChildCount(); ++c)
            if (tree.Child(c).name == "Leaves") Tint(&tree.Child(c), mood.leaves);
        kit::MergeSolids(tree);
    }

    for (int i = 0; i < count; ++i) {
        const ShopRow& row = shops[static_cast<size_t>(i)];
        std::vector<std::string> goods;
        for (const std::string& g : row.goods) goods.push_back(Good(g));
        TappableShop(set, row.game, {"", row.title, row.tone, SHOP_WIDTH, goods, Good(row.topper)}, {shopX(i), 0, 0});
    }
    // Things on the pavement to poke at, between the shops; any of them may hide a coin.
    for (size_t i = 0; i < props.size(); ++i) {
        engine::Object& prop = TappableProp(set, "Prop" + std::to_string(i), Good(props[i]),
                                            {shopX(static_cast<int>(i)) - SHOP_STEP / 2, 0, 0.9f}, PROP_HEIGHT);
        engine::Object& spawn = prop.AddChild("CoinSpawn");
        spawn.transform.SetLocalPosition({0, COIN_SPAWN_HEIGHT, 0});
        auto* tap = prop.Get<HubInteractableProp>();
        tap->coinSpawnTransform = spawn;
        tap->hubObjectHeight = i % 2 ? HubObjectHeight::Short : HubObjectHeight::Tall;
    }
    for (const LocketSpot& spot : plan.lockets) LocketPiece(set, spot.id, spot.at);
    if (mood.dress) mood.dress({set, firstX, shopX(count - 1), width});

    StreetLook look{plan.street, plan.tune, shopX(0), shopX(count - 1)};
    look.sky = mood.sky;
    look.makeController = plan.controller;
    HubController& hub = StreetRig(scene, look, set);
    if (mood.parallax) AddParallax(*hub.cameraPanner, *hub.camFollowObject);
    // Spots on the pavement for the passers-by, one in front of each shop.
    engine::Object& spots = set.AddChild("KnicketSpots");
    for (int i = 0; i < count; ++i) {
        engine::Object& spot = spots.AddChild("Spot" + std::to_string(i));
        spot.transform.SetLocalPosition({shopX(i) - 0.8f, 0, 1.9f + 0.25f * static_cast<float>(i % 2)});
        hub.knicketPositions.push_back(spot);
    }
    hub.knickets = StreetWalkerIds();
    hub.priorityKnickets = {StreetWalkerIds().front()};
    // A short street still has a few passers-by.
    hub.totalKnicketCount = std::max(count - 2, 2);
    hub.totalKnicketCountOldDevice = std::max((count - 2) / 2, 1);
    hub.coin = HiddenCoinTemplate;
    hub.knicketCoin = CoinWalkerTemplate(COIN_CARRIER_FIGURE);
}

}  // namespace knickets::scenery
