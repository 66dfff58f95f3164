#include "scenery/places/street_scene.hpp"

#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "hub/streets/hub_controller.hpp"
#include "scenery/kit/set_pieces.hpp"
#include "scenery/places/street_walkers.hpp"

namespace knickets::scenery {

using engine::Vec3;

namespace street_layout {
constexpr float SHOP_WIDTH = 3.6f;
constexpr float SHOP_STEP = 4.6f;  // from one shop's middle to the next
constexpr float SET_MARGIN = 24;   // scenery beyond the end shops, past the hard bounds
constexpr float PROP_HEIGHT = 0.85f;
constexpr int CLOUDS = 7;

std::string Good(const std::string& name) {
    return "Goods/" + name + ".png";
}
}  // namespace street_layout

void BuildStreetScene(engine::Scene& scene, const StreetPlan& plan, const std::vector<ShopRow>& shops,
                      const std::vector<std::string>& props) {
    using namespace street_layout;
    const int count = static_cast<int>(shops.size());
    // The first shop stands at the left of the screen, which is +x.
    const float firstX = SHOP_STEP * static_cast<float>(count - 1) / 2;
    const auto shopX = [&](int i) { return firstX - SHOP_STEP * static_cast<float>(i); };
    const float width = SHOP_STEP * static_cast<float>(count) + SET_MARGIN;

    engine::Object& set = scene.CreateRoot("Street");
    kit::Hills(set, width, -5);
    kit::Street(set, width);
    for (int i = 0; i < CLOUDS; ++i) {
        const float x = firstX + 6 - 4.4f * static_cast<float>(i);
        kit::Cloud(set, {x, 5.4f + 0.5f * static_cast<float>(i % 3), -3.0f - static_cast<float>(i % 2)},
                   1.2f + 0.2f * static_cast<float>(i % 3));
    }
    for (int i = 0; i <= count; ++i) kit::Tree(set, {shopX(i) + SHOP_STEP / 2, 0, -0.6f}, i % 2 ? 2.2f : 2.6f);

    for (int i = 0; i < count; ++i) {
        const ShopRow& row = shops[static_cast<size_t>(i)];
        std::vector<std::string> goods;
        for (const std::string& g : row.goods) goods.push_back(Good(g));
        TappableShop(set, row.game, {"", row.title, row.tone, SHOP_WIDTH, goods, Good(row.topper)}, {shopX(i), 0, 0});
    }
    // Things on the pavement to poke at, between the shops.
    for (size_t i = 0; i < props.size(); ++i)
        TappableProp(set, "Prop" + std::to_string(i), Good(props[i]),
                     {shopX(static_cast<int>(i)) - SHOP_STEP / 2, 0, 0.9f}, PROP_HEIGHT);

    HubController& hub = StreetRig(scene, {plan.street, plan.tune, shopX(0), shopX(count - 1)}, set);
    // Spots on the pavement for the passers-by, one in front of each shop.
    engine::Object& spots = set.AddChild("KnicketSpots");
    for (int i = 0; i < count; ++i) {
        engine::Object& spot = spots.AddChild("Spot" + std::to_string(i));
        spot.transform.SetLocalPosition({shopX(i) - 0.8f, 0, 1.9f + 0.25f * static_cast<float>(i % 2)});
        hub.knicketPositions.push_back(spot);
    }
    hub.knickets = StreetWalkerIds();
    hub.priorityKnickets = {StreetWalkerIds().front()};
    hub.totalKnicketCount = count - 2;
    hub.totalKnicketCountOldDevice = (count - 2) / 2;
}

}  // namespace knickets::scenery
