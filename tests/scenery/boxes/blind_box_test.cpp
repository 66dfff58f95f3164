// The meter and the opening as a child meets them: a round's coins land in the bag exactly once, each full
// meter is one figure, and the reveal shows every figure once however wildly the screen is tapped.
#include "scenery/boxes/boxes_fixture.hpp"

using namespace engine;
using namespace knickets;

namespace {

class BlindBoxTest : public BoxesTest {
protected:
    /// A round's end handing its coins to the meter, counting how often each action runs.
    void EndRound(int coins) {
        Meter().ShowEndOfRoundCoinAnimation(
            coins, [this] { ++closedEndPanel; }, [this] { ++leftRound; });
    }
    /// The figures revealed, in order, by tapping the bag and closing each close-up.
    std::vector<std::string> RevealAll() {
        std::vector<std::string> shown;
        RunSeconds(BlindBoxOpenPanel::TAP_LOCK_SECONDS + 0.1f);
        TapObject(*Opening().Host().Find("TapArea"));
        RunSeconds(BlindBoxOpenPanel::OPEN_TO_REVEAL_SECONDS + 0.2f);
        for (int guard = 0; guard < 20 && Details().Host().ActiveSelf(); ++guard) {
            shown.push_back(Details().DisplayedKnicket()->KnicketId);
            // A child hammering the screen between figures must not start a second chain.
            TapObject(*Opening().Host().Find("TapArea"));
            CloseDetails();
        }
        return shown;
    }

    int closedEndPanel = 0;
    int leftRound = 0;
};

}  // namespace

TEST_F(BlindBoxTest, TheCounterShowsWholeCoinsAndNeverRoundsUpEarly) {
    struct Case {
        float progress;
        int threshold;
        const char* shown;
    };
    for (const Case& c : {Case{0.365f, 100, "36/100"}, Case{0.2f, 100, "20/100"}, Case{0, 100, "0/100"},
                          Case{1, 100, "100/100"}, Case{0.995f, 200, "199/200"}})
        EXPECT_EQ(BlindBoxPanel::CounterText(c.progress, c.threshold), c.shown) << c.progress;
}

TEST_F(BlindBoxTest, ARoundThatFillsTheMeterPaysOnceOpensOneFigureAndLeavesAfterTheReveal) {
    Profile().SetTotalCoins(80);
    const int before = CopiesOwned();
    EndRound(40);
    RunFrames(2);
    EXPECT_EQ(Profile().TotalCoins(), 20) << "the coins are in the profile before they fly";
    RunSeconds(3);
    EXPECT_EQ(closedEndPanel, 1);
    ASSERT_TRUE(Opening().Host().ActiveSelf());
    EXPECT_EQ(Opening().Knickets().size(), 1u);
    EXPECT_EQ(CopiesOwned(), before + 1) << "owned before the bag even opens";
    EXPECT_EQ(leftRound, 0) << "the round waits for the reveal";

    PressBack();  // the reveal must play out
    EXPECT_TRUE(Opening().Host().ActiveSelf());
    const auto shown = RevealAll();
    EXPECT_EQ(shown.size(), 1u);
    RunSeconds(1);
    EXPECT_FALSE(Opening().Host().ActiveSelf());
    EXPECT_EQ(leftRound, 1);
    EXPECT_EQ(Profile().TotalCoins(), 20);
    EXPECT_EQ(Meter().blindBoxCoinText->text, "20/100");
}

TEST_F(BlindBoxTest, APauseInTheFillsLastFrameHoldsTheBoxUntilPlayGoesOn) {
    Profile().SetTotalCoins(80);
    EndRound(40);
    // The fill ends on the frame the meter first reads the coins left over; the box would open on the next.
    for (int frame = 0; frame < 600 && Meter().blindBoxCoinText->text != "20/100"; ++frame) RunFrames(1);
    ASSERT_EQ(Meter().blindBoxCoinText->text, "20/100");
    ASSERT_FALSE(Opening().Host().ActiveSelf());
    Time::SetScale(0);  // the pause menu came just then
    RunSeconds(2);
    EXPECT_FALSE(Opening().Host().ActiveSelf()) << "a reveal under a stopped clock could never be tapped open";
    Time::SetScale(1);
    RunFrames(3);
    ASSERT_TRUE(Opening().Host().ActiveSelf()) << "play went on, and so does the box";
    EXPECT_EQ(RevealAll().size(), 1u);
}

TEST_F(BlindBoxTest, ThreeFullMetersOpenThreeFiguresInOneOpeningEachShownOnce) {
    Profile().SetTotalCoins(20);
    const int before = CopiesOwned();
    EndRound(300);
    RunSeconds(5);
    ASSERT_TRUE(Opening().Host().ActiveSelf());
    const std::vector<Knicket> won = Opening().Knickets();
    ASSERT_EQ(won.size(), 3u);
    EXPECT_EQ(CopiesOwned(), before + 3);

    const auto shown = RevealAll();
    ASSERT_EQ(shown.size(), 3u) << "no figure skipped, none repeated, despite taps between them";
    for (size_t i = 0; i < won.size(); ++i) EXPECT_EQ(shown[i], won[i].KnicketId);
    RunSeconds(1);
    EXPECT_EQ(leftRound, 1);
    EXPECT_EQ(CopiesOwned(), before + 3) << "revealing records nothing more";
    EXPECT_EQ(Profile().TotalCoins(), 20);
}

TEST_F(BlindBoxTest, ARoundThatFillsNothingLeavesAtOnceAndOpensNoBox) {
    Profile().SetTotalCoins(10);
    EndRound(25);
    RunSeconds(3);
    EXPECT_EQ(Profile().TotalCoins(), 35);
    EXPECT_EQ(closedEndPanel, 1);
    EXPECT_EQ(leftRound, 1);
    EXPECT_FALSE(Opening().Host().ActiveSelf());
    EXPECT_EQ(Meter().blindBoxCoinText->text, "35/100");
}

TEST_F(BlindBoxTest, GiftCoinsCutShortByAPlaceChangeAreStillPaidAndTouchesComeBack) {
    Profile().SetTotalCoins(30);
    Meter().Show();
    RunFrames(2);
    Meter().OnGiftOfferComplete(50, nullptr);
    RunSeconds(0.2f);  // coins still in the air
    EXPECT_TRUE(Meter().blindBoxIsAnimating);
    Meter().Host().SetActive(false);  // what a scene change does to the meter's routines
    EXPECT_EQ(Profile().TotalCoins(), 80);
    EXPECT_FALSE(Meter().blindBoxIsAnimating) << "the touch blocker must not stay on";
}

TEST_F(BlindBoxTest, BoxesPaidForStayOwedWhenANewRequestCutsTheirAnimation) {
    Meter().SetUnlockBlindBoxCount(2);
    Meter().SetUnlockBlindBoxCount(1);
    EXPECT_EQ(Meter().blindBoxUnlockCount, 3);
}

TEST_F(BlindBoxTest, ABoughtBoxShakesOpenByItselfAndGetsNoExtraOffer) {
    int offers = 0;
    Opening().offerExtraKnicket = [&](BlindBoxOpenPanel&) {
        ++offers;
        return false;
    };
    Opening().UnlockKnickets(KnicketUnlockSources::Store, nullptr, 2);
    RunSeconds(3);  // no tap: the bag opens on its own
    ASSERT_TRUE(Details().Host().ActiveSelf());
    CloseDetails();
    CloseDetails();
    RunSeconds(1);
    EXPECT_FALSE(Opening().Host().ActiveSelf());
    EXPECT_EQ(offers, 0);
}

TEST_F(BlindBoxTest, TheCloseUpSaysNewForAFirstCopyAndCountsCopiesOtherwise) {
    const Knicket figure = Figures().GetKnickets().front();
    Figures().AddUnlockToKnicket(figure);
    Details().Show(figure, nullptr, true);
    EXPECT_EQ(Details().duplicateText->text, "New!");
    Details().Show(figure, nullptr, false);
    EXPECT_EQ(Details().duplicateText->text, "X 1") << "from the book it is a count";
    Figures().AddUnlockToKnicket(figure);
    Details().Show(figure, nullptr, true);
    EXPECT_EQ(Details().duplicateText->text, "X 2");
    EXPECT_TRUE(Details().ButtonsLocked()) << "a reveal's close waits for its second";
}

TEST_F(BlindBoxTest, AnEmptyDrawSaysSoAndStillLetsTheCallerGoOn) {
    int done = 0;
    Opening().OpenBlindBags({}, KnicketUnlockSources::BlindBoxEarned, [&] { ++done; });
    RunFrames(2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Opening().Host().ActiveSelf());
}

TEST_F(BlindBoxTest, OnlyTheEndOfARoundMayLeadToTheFreeCoinsOffer) {
    int offers = 0;
    Meter().adAvailable = [] { return true; };
    Meter().showFreeCoinOffer = [&] { ++offers; };
    Meter().roundsUntilNextOffer = 1;
    Profile().SetTotalCoins(0);

    // A level-up claimed over the end of a round is a credit of its own: offering there would close the
    // round's panel under it, with the round's coins still to come.
    Meter().ShowLevelUpCoinAnimation(10);
    RunSeconds(3);
    EXPECT_EQ(offers, 0);
    EXPECT_EQ(Meter().roundsUntilNextOffer, 1) << "and it does not count towards the next offer";

    EndRound(10);
    RunSeconds(3);
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(leftRound, 0) << "the offer now holds the way back to the street";
    Meter().CancelFreeCoinsAdOffer();
    EXPECT_EQ(leftRound, 1);
    EXPECT_EQ(Profile().TotalCoins(), 20);
}

TEST_F(BlindBoxTest, ABonusCoinInARoundPopsTheMeterUpBrieflyAndNeverOpensABox) {
    MasterController::Instance()->currentGame = Scenes::CandyShop;
    Profile().SetTotalCoins(99);
    Meter().ShowBlindBagInGame("", false);
    RunFrames(2);
    EXPECT_EQ(Meter().Host().Get<RectTransform>()->anchoredPosition.x, BlindBoxPanel::PARKED_POSITION.x);
    Meter().ShowBlindBagInGame("", true);
    RunFrames(2);
    EXPECT_TRUE(Meter().blindBoxIsShowingInGame);
    TapObject(*Meter().blindBoxTransform);  // the bag does nothing in a round
    RunSeconds(2.2f);
    EXPECT_FALSE(Meter().blindBoxIsShowingInGame);
    EXPECT_FALSE(Opening().Host().ActiveSelf()) << "coins caught in a round are checked without opening";
    EXPECT_EQ(Meter().blindBoxUnlockCount, 0);
}

TEST_F(BlindBoxTest, CoinsThatLandInTheMeterOutsideARoundAreSavedAtOnce) {
    // In the street no round end saves the profile: closing the window right after must keep them.
    Profile().SetTotalCoins(30);
    Meter().Show();
    RunFrames(2);
    Meter().OnPlayerLevelUpComplete(40, nullptr);
    RunSeconds(3);
    EXPECT_EQ(Profile().TotalCoins(), 70);
    EXPECT_EQ(QFPlayerPrefs::GetInt("total_coins", 0), 70) << "written to the store, not only held";
}
