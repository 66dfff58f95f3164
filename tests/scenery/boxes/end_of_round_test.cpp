// The end of a round hands its coins to the meter: however the child leaves it (the tick tapped twice, the
// back key, both), the coins reach the profile once.
#include "framework/round/end_game_panel.hpp"
#include "scenery/boxes/boxes_fixture.hpp"

using namespace engine;
using namespace knickets;

namespace {

class EndOfRoundTest : public BoxesTest {
protected:
    void SetUp() override {
        BoxesTest::SetUp();
        scenery::BuildRoundPanels(canvas->Host());
        Reload();
        RunFrames(2);
        end = manager->GetPanel<EndGamePanel>();
        ASSERT_NE(end, nullptr);
    }
    EndGamePanel* end = nullptr;
};

}  // namespace

TEST_F(EndOfRoundTest, TheRoundsCoinsArePaidOnceHoweverTheEndIsLeft) {
    struct Way {
        const char* name;
        void (*leave)(EndGamePanel&);
    };
    const Way ways[] = {
        {"tick twice", [](EndGamePanel& e) { e.ReturnToStreet(), e.ReturnToStreet(); }},
        {"back key twice", [](EndGamePanel&) { PressBack(), PressBack(); }},
        {"tick then back key", [](EndGamePanel& e) { e.ReturnToStreet(), PressBack(); }},
    };
    for (const Way& way : ways) {
        Profile().SetTotalCoins(10);
        end->ShowWithScore(30, 8);
        RunSeconds(4);  // the count-up
        way.leave(*end);
        RunSeconds(4);
        EXPECT_EQ(Profile().TotalCoins(), 18) << way.name;
        EXPECT_FALSE(Meter().blindBoxIsAnimating) << way.name;
    }
}
