// Presents as a child opens them: a coin gift pays its coins once whichever way it is closed, and a gift
// of keys or gems never makes up an amount of its own.
#include "economy/gifts/gem_panel.hpp"
#include "economy/gifts/gift_controller.hpp"
#include "engine/text/text.hpp"
#include "scenery/boxes/boxes_fixture.hpp"
#include "scenery/panels/gift_button_builder.hpp"

using namespace engine;
using namespace knickets;

namespace {

// The helpers are public because the close actions below are plain functions that reach them
// through a GiftTest reference.
class GiftTest : public BoxesTest {
public:
    // The meter can be looked up only once the base SetUp has built the panels.
    void SetUp() override {
        BoxesTest::SetUp();
        Meter().Show();  // the street's meter, which pays coin gifts
        RunFrames(2);
    }
    // The frame afterwards keeps two calls in a row from landing as taps in the same frame.
    void TapScreen() {
        TapObject(*Gift().Host().Find("TapArea"));
        RunFrames(1);
    }
    /// Opens the present and lets its numbers count up.
    void OpenAndCount() {
        TapScreen();
        RunSeconds(5);
    }
    int completions = 0;
};

}  // namespace

// Runs four ways of closing over one panel, so each way must leave the gift closed before the next
// begins. Several ways tap or press more than once, which would show up as a second payment or a
// second completion.
TEST_F(GiftTest, ACoinGiftPaysOnceWhicheverWayItIsClosed) {
    struct Way {
        const char* name;
        // A plain function pointer, so the lambdas below capture nothing and get the running test
        // as their argument.
        void (*close)(GiftTest&);
    };
    const Way ways[] = {
        {"tap to take it", [](GiftTest& t) { t.OpenAndCount(), t.TapScreen(), t.TapScreen(); }},
        {"back key on the closed present", [](GiftTest&) { PressBack(); }},
        {"back key while counting", [](GiftTest& t) { t.TapScreen(), RunSeconds(1.2f), PressBack(), PressBack(); }},
        {"tap then back key", [](GiftTest& t) { t.OpenAndCount(), t.TapScreen(), PressBack(); }},
    };
    for (const Way& way : ways) {
        // The balance and the count start again from zero for each way, so 70 coins and one
        // completion can only come from this gift.
        Profile().SetTotalCoins(0);
        completions = 0;
        Gift().ShowGift([this] { ++completions; }, GiftType::Coins, 70, 0, 0, false);
        RunFrames(2);
        way.close(*this);
        // Leaves time for the coins to reach the profile before the balance is read.
        RunSeconds(4);
        EXPECT_EQ(Profile().TotalCoins(), 70) << way.name;
        EXPECT_EQ(completions, 1) << way.name;
        EXPECT_FALSE(Gift().Host().ActiveSelf()) << way.name;
    }
}

// An amount of 0 asks the panel to draw one for coins, from 60 to 88 inclusive. The amount is set
// within ShowGift itself, as it is read here before any frame runs.
TEST_F(GiftTest, OnlyACoinGiftDrawsItsOwnAmount) {
    Gift().ShowGift(nullptr, GiftType::Coins, 0, 0, 0, false);
    EXPECT_GE(Gift().ItemAmount(0), 60);
    EXPECT_LE(Gift().ItemAmount(0), 88);
    // Closes the coin gift and lets it finish, so the key gift does not open over it.
    PressBack();
    RunSeconds(2);
    Gift().ShowGift(nullptr, GiftType::Keys, 0, 0, 0, false);
    EXPECT_EQ(Gift().ItemAmount(0), 0) << "keys of nothing are shown as nothing";
}

// The callback here only counts, so a completion of 1 with the coins unchanged shows that the
// panel reports the keys but leaves paying them to its caller.
TEST_F(GiftTest, KeysCountUpAndTheCallerPaysThem) {
    const int coins = Profile().TotalCoins();
    Gift().ShowGift([this] { ++completions; }, GiftType::Keys, 5, 0, 0, false);
    RunFrames(2);
    OpenAndCount();
    EXPECT_EQ(Gift().giftCoinText[0]->text, "5");
    TapScreen();
    RunSeconds(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Profile().TotalCoins(), coins) << "no coins for a key gift";
}

// Two boxes give one opening with two figures, and the callback handed to ShowGift is not run, so
// completions stays at 0.
TEST_F(GiftTest, APresentOfBoxesOpensItsFiguresInsteadOfTheCallersAction) {
    Gift().ShowGift([this] { ++completions; }, GiftType::Boxes, 2, 0, 0, false);
    RunFrames(2);
    OpenAndCount();
    TapScreen();
    RunSeconds(2);
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(Opening().Host().ActiveSelf());
    EXPECT_EQ(Opening().Knickets().size(), 2u);
}

// ShowGems takes the old balance and then the new one: the text still reads 4 two frames in, and
// reaches 12 once COUNT_SECONDS have passed. No tap is sent, so the panel closes on its own after
// LINGER_SECONDS.
TEST_F(GiftTest, TheGemCountUpStartsFromTheOldBalanceAndGoesAwayByItself) {
    PlayerCurrency::Instance()->AddGems(12);
    auto* gems = manager->GetPanel<GemPanel>();
    gems->ShowGems(4, 12);
    RunFrames(2);
    EXPECT_EQ(gems->gemText->text, "4");
    RunSeconds(GemPanel::COUNT_SECONDS + 0.1f);
    EXPECT_EQ(gems->gemText->text, "12");
    RunSeconds(GemPanel::LINGER_SECONDS + 0.5f);
    EXPECT_FALSE(gems->Host().ActiveSelf());
}

TEST_F(GiftTest, TheTownsGiftIsReadyAtFirstAndThenWaitsFromWhenItWasTaken) {
    GiftController& gifts = scenery::BuildGiftButton(canvas->Host());
    RunFrames(2);
    // Each test starts with an empty store, so no earlier gift time holds this one back.
    ASSERT_TRUE(gifts.IsGiftReady()) << "a fresh install has a gift waiting";
    const int coins = Profile().TotalCoins();
    gifts.GiftButtonPressed();
    gifts.GiftButtonPressed();  // a second press in the same breath
    RunFrames(2);
    ASSERT_TRUE(Gift().Host().ActiveSelf());
    // The amount is drawn, not fixed, so it is read from the open gift before the back key closes
    // it.
    const int amount = Gift().ItemAmount(0);
    PressBack();
    RunSeconds(4);
    EXPECT_EQ(Profile().TotalCoins(), coins + amount) << "one gift, paid once";
    EXPECT_FALSE(gifts.IsGiftReady());
    // A little of the wait has already gone, so it reads just under three hours. Comparing only
    // the first five characters keeps passing seconds from failing the test.
    EXPECT_EQ(gifts.HowLongUntilGift().substr(0, 5), "2h 59") << gifts.HowLongUntilGift();
    EXPECT_FALSE(QFPlayerPrefs::GetString(GiftController::LAST_GIFT_TIME).empty());
}
