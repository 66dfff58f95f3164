// The developers' panel answers only in debug mode: it hides itself when it appears without it, shows
// when the mode comes on, and its buttons do nothing to a round while the mode is off.
#include "framework/debug/debug_tools.hpp"

#include "engine/scene/scene_manager.hpp"
#include "framework/round/game_controller.hpp"
#include "framework_fixture.hpp"

using namespace knickets;

namespace {
/// A round whose clock the test can read.
class ClockedRound : public GameController {
public:
    using GameController::timeLeft;
};
}  // namespace

class DebugToolsTest : public FrameworkTest {
protected:
    void TearDown() override {
        DebugTools::SetDebugEnabled(false);
        FrameworkTest::TearDown();
    }
};

TEST_F(DebugToolsTest, ThePanelShowsOnlyInDebugMode) {
    ASSERT_FALSE(DebugTools::DebugEnabled()) << "every run starts without it";
    engine::Object& panel = Root("DebugPanel");
    auto& tools = panel.Add<DebugTools>();
    RunFrames(1);
    EXPECT_FALSE(panel.ActiveSelf()) << "a panel appearing outside debug mode hides at once";

    DebugTools::SetDebugEnabled(true);
    EXPECT_TRUE(panel.ActiveSelf());
    DebugTools::SetDebugEnabled(false);
    EXPECT_FALSE(panel.ActiveSelf());

    engine::Destroy(panel);
    RunFrames(1);
    DebugTools::SetDebugEnabled(true);  // the panel went with its scene: nothing to show, nothing breaks
    EXPECT_TRUE(DebugTools::DebugEnabled());
    (void)tools;
}

TEST_F(DebugToolsTest, ItsButtonsDoNothingOutsideDebugMode) {
    engine::Object& round = Root("Round");
    auto& game = round.Add<ClockedRound>();
    engine::Object& panel = Root("DebugPanel");
    auto& tools = panel.Add<DebugTools>();
    RunFrames(1);
    game.timeLeft = 30;

    tools.DebugTimeUp();
    tools.DebugCoins();
    tools.DebugGameOver();
    EXPECT_EQ(game.timeLeft, 30) << "time is untouched outside debug mode";

    DebugTools::SetDebugEnabled(true);
    tools.DebugTimeUp();
    EXPECT_FLOAT_EQ(game.timeLeft, 0.1f);
}
