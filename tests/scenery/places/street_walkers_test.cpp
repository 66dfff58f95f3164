// The figures that stroll a street: they keep to their stretch, a tap makes them perform once, and
// a figure stopped by one tap walks on after a later one.
#include <set>

#include "engine/core/random.hpp"
#include "hub/streets/hub_controller.hpp"
#include "hub/streets/hub_knicket.hpp"
#include "scenery/places/hub_places_fixture.hpp"
#include "scenery/places/street_walkers.hpp"

using namespace knickets;
using engine::Vec3;

namespace {

class StreetWalkersTest : public HubPlacesTest {
protected:
    static HubKnicket& Make(Vec3 at) {
        engine::Object* figure = engine::Templates::Instantiate(
            std::string(HubController::KNICKET_PATH) + scenery::StreetWalkerIds().front(), nullptr, at,
            engine::Quat{1, 0, 0, 0});
        return *figure->Get<HubKnicket>();
    }
};

TEST_F(StreetWalkersTest, AFigureKeepsToItsStretchAndHeadsAwayFromANearEnd) {
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        engine::Random::Seed(seed);
        HubKnicket& walker = Make({0, 0, 2});
        walker.Xform().SetPosition({walker.maxX - 1, 0, 2});
        walker.StartWalking();
        EXPECT_EQ(walker.walkDirection, -1) << "one unit from its right end it walks left";
        float lowest = 1e9f, highest = -1e9f;
        for (int i = 0; i < 60 * 30; ++i) {
            RunFrames(1);
            lowest = std::min(lowest, walker.Xform().Position().x);
            highest = std::max(highest, walker.Xform().Position().x);
        }
        EXPECT_GE(lowest, walker.minX);
        EXPECT_LE(highest, walker.maxX);
        EXPECT_GT(highest - lowest, 1) << "and it does stroll";
        engine::Destroy(walker.Host());
        RunFrames(1);
    }
}

TEST_F(StreetWalkersTest, TwoQuickTapsPlayOneReactionAndALaterTapLetsAStoppedFigureWalkOn) {
    HubKnicket& walker = Make({0, 0, 2});
    const float length = walker.Interact(false);
    EXPECT_GT(length, 0.4f);
    EXPECT_EQ(walker.Interact(true), 0) << "the second tap only changes its mind";
    RunSeconds(length + 1);
    EXPECT_FALSE(walker.dancing);
    EXPECT_TRUE(walker.isWalking) << "the later tap let it walk on when the reaction ended";

    walker.Interact(false);
    RunSeconds(length + 4);
    EXPECT_FALSE(walker.isWalking) << "a figure told to stay stays";
}

TEST_F(StreetWalkersTest, AStreetFillsItsSpotsWithoutRepeatsAndStopsWhenNamesRunOut) {
    Enter(Scenes::MainStreet);
    HubController& hub = *HubController::Instance();
    const auto before = engine::FindObjectsOfType<HubKnicket>().size();
    EXPECT_EQ(before, static_cast<size_t>(hub.totalKnicketCount));
    hub.knickets = {"nobody-by-this-name", scenery::StreetWalkerIds()[1], scenery::StreetWalkerIds()[1]};
    hub.priorityKnickets = {"nor-this-one"};
    hub.totalKnicketCount = 50;
    hub.knicketCoin = nullptr;  // the figure with a coin comes by chance; this is about the names
    hub.FillKnicketsRegular();  // more figures than names or spots: it must simply stop
    EXPECT_EQ(engine::FindObjectsOfType<HubKnicket>().size(), before + 1);
}

}  // namespace
