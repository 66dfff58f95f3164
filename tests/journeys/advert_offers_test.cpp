// Advert offers, by touch after a real round: a video watched to its end pays, one closed early pays
// nothing and the round still ends; the doubler's owner gets the celebration and the extra figure instead
// of any offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "driver.hpp"
#include "economy/blind_box/blind_box_open_panel.hpp"
#include "economy/gifts/gift_open_panel.hpp"
#include "economy/profile/player_controller.hpp"
#include "engine/device/adverts.hpp"
#include "engine/device/store.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/gate/parent_gate_panel.hpp"
#include "round_steps.hpp"

namespace {

int Coins(drive::Driver& driver) {
    return std::stoi(driver.Pref("total_coins").value_or("0"));
}

/// The profile's coins as the game holds them; a gift's reach the saved profile only at its next save.
int HeldCoins() {
    const knickets::PlayerController* player = knickets::PlayerController::Instance();
    return player ? player->TotalCoins() : -1;
}

void PassGate(drive::Driver& driver) {
    driver.Until("Answer0", 5);
    driver.Wait(0.4f);
    auto gates = engine::FindObjectsOfType<knickets::ParentGatePanel>();
    ASSERT_EQ(gates.size(), 1u);
    driver.Tap("Answer" + std::to_string(gates[0]->CorrectButton()));
    driver.Wait(0.6f);
}

/// A player past the tutorial plays one round of the candy shop and leaves its end panel for the street.
void PlayARound(drive::Driver& driver) {
    driver.Start();
    driver.Until("Pipwick", 30);
    driver.Wait(1);
    driver.Tap("MainStreet");
    driver.Until("Knickets_MainStreet", 10);
    driver.Wait(3);
    driver.Tap("CandyShop");
    driver.Until("Knickets_CandyShop", 10);
    driver.Play(drive::PlayStyle::Good);
    driver.Until("EndGamePanel", 5);
    driver.Wait(5);
    drive::TakeRoundPresents(driver);
    driver.Tap("BackToTown");
}

drive::Launch Player() {
    engine::Store::SetService(nullptr);
    engine::Adverts::SetService(nullptr);
    drive::Launch launch;
    launch.skipTutorial = true;
    return launch;
}

/// The free-coins offer after the round, accepted past the gate, up to the advert on screen.
int WatchTheOffer(drive::Driver& driver) {
    PlayARound(driver);
    driver.Until("Watch", 10);
    driver.Wait(0.6f);  // the offer pops in
    const int before = Coins(driver);
    driver.Tap("Watch");
    PassGate(driver);
    driver.Until("CloseAdvert", 5);
    return before;
}

}  // namespace

TEST(AdvertOffers, AVideoWatchedToItsEndPaysItsCoins) {
    drive::Driver driver(Player());
    const int before = WatchTheOffer(driver);
    driver.Wait(engine::TestAdverts::ADVERT_SECONDS + 0.5f);
    driver.Tap("CloseAdvert");
    driver.Until("Collect", 5);
    driver.Wait(1.5f);  // the coins count up; the button waits for them
    driver.Tap("Collect");
    driver.Wait(4);
    const int won = Coins(driver) - before;
    EXPECT_GE(won, 20);
    EXPECT_LE(won, 29);
    EXPECT_EQ(driver.LookNow().scene, "Knickets_MainStreet") << "the round's own ending still runs";
    EXPECT_EQ(driver.Faults(), 0);
    driver.Quit();
}

TEST(AdvertOffers, AVideoClosedEarlyPaysNothingAndTheRoundEnds) {
    drive::Driver driver(Player());
    const int before = WatchTheOffer(driver);
    driver.Wait(1);
    driver.Tap("CloseAdvert");
    driver.Wait(4);
    const drive::Look look = driver.LookNow();
    EXPECT_FALSE(look.HasPanel("AdRewardCoinPanel"));
    EXPECT_EQ(Coins(driver), before);
    EXPECT_EQ(look.scene, "Knickets_MainStreet");
    driver.Quit();
}

TEST(AdvertOffers, TheDoublerOwnerGetsTheCelebrationAndAnExtraFigure) {
    drive::Launch launch = Player();
    drive::Driver driver(launch);
    driver.SetPref("QF_PurchaseItems", "text", "doubler");
    driver.SetPref("total_coins", "int", "99");  // one coin more fills the meter
    PlayARound(driver);
    std::vector<std::string> seen;
    bool celebrated = false;
    for (int step = 0; step < 40; ++step) {
        const drive::Look look = driver.LookNow();
        if (!celebrated && look.HasPanel("FrostellaPanel")) {
            celebrated = true;
            driver.Key("Escape");  // the back key cannot cut the celebration short
        }
        EXPECT_FALSE(look.HasPanel("DoubleKnicketPanel")) << "no offer for the doubler's owner";
        if (look.HasPanel("KnicketDetailsPanel") && look.CanTap("Close")) {
            driver.Tap("Close");
        } else if (look.HasPanel("BlindBoxOpenPanel") && look.CanTap("TapArea")) {
            driver.Tap("TapArea");
        } else if (!look.HasPanel("BlindBoxOpenPanel") && !look.HasPanel("FrostellaPanel") && celebrated) {
            break;
        }
        driver.Wait(1);
    }
    EXPECT_TRUE(celebrated);
    auto openings = engine::FindObjectsOfType<knickets::BlindBoxOpenPanel>(true);
    ASSERT_EQ(openings.size(), 1u);
    EXPECT_EQ(openings[0]->UnlockSource(), knickets::KnicketUnlockSources::Doubler);
    EXPECT_EQ(openings[0]->Knickets().size(), 1u) << "one extra figure, after the earned one";
    EXPECT_EQ(driver.Faults(), 0);
    driver.Quit();
}

namespace {

/// The gift on screen, opened by touch and tapped on once its coins are counted, up to its offer.
void TakeTheGift(drive::Driver& driver) {
    driver.Until("TapArea", 5);
    driver.Wait(0.6f);
    driver.Tap("TapArea");  // the present opens and its coins count up
    driver.Wait(4);
    driver.Tap("TapArea");  // and the next tap looks for an offer
}

/// A coin gift of `coins` in the town, opened by touch and tapped on once its coins are counted. Its coins
/// are few enough, doubled too, not to fill the meter and open a box.
void OpenACoinGift(drive::Driver& driver, int coins) {
    driver.Start();
    driver.Until("Pipwick", 30);
    driver.Wait(2);
    auto gifts = engine::FindObjectsOfType<knickets::GiftOpenPanel>(true);
    ASSERT_EQ(gifts.size(), 1u);
    gifts[0]->ShowGift(nullptr, knickets::GiftType::Coins, coins, 0, 0, false);
    TakeTheGift(driver);
}

/// The town's free gift, opened by touch and tapped on once its coins are counted; answers its coins.
int OpenTheTownsGift(drive::Driver& driver) {
    driver.Start();
    driver.Until("Pipwick", 30);
    driver.Wait(2);
    driver.Tap("Gift");
    const auto gifts = engine::FindObjectsOfType<knickets::GiftOpenPanel>(true);
    const int coins = gifts.size() == 1 ? gifts[0]->ItemAmount(0) : -1;
    TakeTheGift(driver);
    return coins;
}

}  // namespace

/// The gift panel as it is now: the amounts it shows.
const knickets::GiftOpenPanel& GiftPanel() {
    auto gifts = engine::FindObjectsOfType<knickets::GiftOpenPanel>(true);
    if (gifts.size() != 1) throw std::runtime_error("no gift panel");
    return *gifts[0];
}

TEST(AdvertOffers, TheTownsGiftIsTakenOnceThenCountsDownToTheNext) {
    const auto folder = std::filesystem::temp_directory_path() / "knickets-timed-gift";
    std::filesystem::remove_all(folder);
    drive::Launch launch = Player();
    launch.dataFolder = folder.string();
    {
        drive::Driver driver(launch);
        driver.Start();
        driver.Until("Pipwick", 30);
        driver.Wait(2);
        ASSERT_TRUE(driver.LookNow().CanTap("Gift")) << "a first gift is ready at once";
        driver.Tap("Gift");
        driver.Until("TapArea", 5);
        driver.Wait(0.6f);
        const int amount = GiftPanel().ItemAmount(0);
        EXPECT_GE(amount, 60);
        EXPECT_LE(amount, 88);
        driver.Tap("TapArea");  // the present opens and its coins count up
        driver.Wait(4);
        driver.Tap("TapArea");  // the offer to double them
        driver.Until("Watch", 5);
        driver.Wait(0.6f);
        const int before = HeldCoins();
        driver.Tap("Close");
        driver.Wait(4);
        EXPECT_EQ(HeldCoins() - before, amount);
        EXPECT_FALSE(driver.LookNow().HasPanel("GiftOpenPanel"));
        // The button is back, counting down three hours, and a tap on it opens nothing.
        EXPECT_TRUE(driver.LookNow().HasText("2h 59m") || driver.LookNow().HasText("3h 0m"));
        driver.Tap("Gift");
        driver.Wait(1);
        EXPECT_FALSE(driver.LookNow().HasPanel("GiftOpenPanel"));
        driver.Quit();
    }
    {
        drive::Driver driver(launch);
        driver.Start();
        driver.Until("Pipwick", 30);
        driver.Wait(2);
        EXPECT_TRUE(driver.LookNow().HasText("2h 59m")) << "the wait outlasts a restart";
        driver.Clock(3 * 60 * 60 + 60);
        driver.Wait(1);
        driver.Tap("Gift");
        driver.Until("TapArea", 5);
        EXPECT_TRUE(driver.LookNow().HasPanel("GiftOpenPanel")) << "three hours on, the next is ready";
        EXPECT_EQ(driver.Faults(), 0);
        driver.Quit();
    }
    std::filesystem::remove_all(folder);
}

TEST(AdvertOffers, ACoinGiftDoubledByAWholeVideoPaysTwice) {
    drive::Driver driver(Player());
    OpenACoinGift(driver, 30);
    driver.Until("Watch", 5);
    driver.Wait(0.6f);
    const int before = HeldCoins();
    driver.Tap("Watch");
    PassGate(driver);
    driver.Until("CloseAdvert", 5);
    driver.Wait(engine::TestAdverts::ADVERT_SECONDS + 0.5f);
    driver.Tap("CloseAdvert");
    driver.Wait(3);
    driver.Tap("TapArea");  // collect
    driver.Wait(4);
    EXPECT_EQ(HeldCoins() - before, 60);
    EXPECT_FALSE(driver.LookNow().HasPanel("GiftOpenPanel"));
    driver.Quit();
}

TEST(AdvertOffers, ACoinGiftWhoseOfferIsDeclinedPaysOnce) {
    drive::Driver driver(Player());
    const int coins = OpenTheTownsGift(driver);
    driver.Until("Watch", 5);
    driver.Wait(0.6f);
    const int before = HeldCoins();
    driver.Tap("Close");
    driver.Wait(4);
    EXPECT_EQ(HeldCoins() - before, coins);
    EXPECT_FALSE(driver.LookNow().HasPanel("GiftOpenPanel"));
    driver.Quit();
}
