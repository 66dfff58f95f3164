// The vending machine, by touch: three collector coins of a tier buy one pack of that season, paid once
// however hard the button is tapped, the back key pressed or the game closed, and both its figures stay.
#include <gtest/gtest.h>

#include <filesystem>

#include "driver.hpp"
#include "economy/collection/knicket_manager.hpp"
#include "economy/vending/mini_pack_dispenser.hpp"
#include "economy/vending/mini_pack_open_panel.hpp"
#include "economy/vending/vending_controller.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/debug/debug_tools.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/services/master_controller.hpp"

namespace {

// The stored coin counts by tier. The tests write them before the game starts and read them back
// to see what a purchase took.
constexpr const char* BRONZE = "PlayerCurrency_CollectorsCoinsBronze";
constexpr const char* SILVER = "PlayerCurrency_CollectorsCoinsSilver";
constexpr const char* GOLD = "PlayerCurrency_CollectorsCoinsGold";

using knickets::VendingMachine::VendingController;

// Each call makes a new folder, so a test starts without the coins or figures of another. Two
// launches share a save only when they are given the same returned path.
std::string VendingScratch() {
    char pattern[] = "/tmp/knickets-vending-XXXXXX";
    return mkdtemp(pattern);
}

// A key that was never stored counts as 0. A stored value has to begin with a number, because stoi
// throws on anything else.
int VendingPref(drive::Driver& driver, const char* key) {
    return std::stoi(driver.Pref(key).value_or("0"));
}

// Asks the running game, not the saved file, so it is called between Start and Quit.
int OwnedFigures() {
    return knickets::MasterController::Instance()->GetKnicketManager().GetKnicketUnlockCount();
}

// A missing manager, a panel not found and a hidden panel all count as closed, so this can be
// asked before any pack has been bought.
bool PackOpen() {
    auto* panels = knickets::PanelManager::Instance();
    auto* opening = panels ? panels->GetPanel<knickets::MiniPackOpenPanel>() : nullptr;
    return opening && opening->Host().ActiveInHierarchy();
}

drive::Launch VendingLaunch(const std::string& folder) {
    drive::Launch launch;
    launch.dataFolder = folder;
    launch.skipTutorial = true;
    return launch;
}

// Starts the game itself, so coins are set on the driver before this call. It returns once
// "Bronze" is on the screen, which the purchases then tap.
void AtTheMachine(drive::Driver& driver) {
    driver.Start();
    driver.Until("Pipwick", 30);
    driver.Goto("VendingMachine");
    driver.Until("Bronze", 30);
    driver.Wait(0.5f);
}

/// Taps through the pack: the tear, then each figure's close-up as soon as its close unlocks.
void RevealPack(drive::Driver& driver) {
    driver.Wait(1.2f);  // the pack takes taps a second after it shows
    driver.Tap("TapArea");
    // Two rounds, one for each figure of a pack; the count has to follow the pack's size, or the
    // pack stays open or the wait for "Close" runs out.
    for (int figure = 0; figure < 2; ++figure) {
        // The close-up takes its close a second after it is up, and the next one follows its hide.
        driver.Until("Close", 5);
        driver.Wait(1.8f);
        driver.Tap("Close");
    }
    driver.Wait(1);
}

}  // namespace

TEST(Vending, ThreeCoinsBuyOnePackOnceAndItsTwoFiguresStay) {
    const std::string folder = VendingScratch();
    int owned = 0;
    {
        drive::Driver driver(VendingLaunch(folder));
        // With a price of three, five bronze coins pay for one pack and leave 5 - 3 = 2, while two
        // silver coins are one short from the start.
        driver.SetPref(BRONZE, "int", "5");
        driver.SetPref(SILVER, "int", "2");
        AtTheMachine(driver);
        const int before = OwnedFigures();

        driver.Tap("Silver");
        driver.Wait(0.3f);
        EXPECT_EQ(VendingPref(driver, SILVER), 2) << "two silver coins buy nothing";
        EXPECT_FALSE(VendingController::Instance()->IsDispensing());

        // A double tap, the back key and the way back, all during the drop: one pack, paid once, no leaving.
        driver.Tap("Bronze");
        driver.Tap("Bronze");
        driver.Key("Escape");
        driver.Tap("Back");
        // Read with no wait after the taps, while the pack still drops: the coins go when the
        // button is tapped, not when the pack lands.
        EXPECT_EQ(VendingPref(driver, BRONZE), 2);
        EXPECT_TRUE(VendingController::Instance()->IsDispensing());
        driver.Wait(0.5f);
        driver.Shot("/tmp/knickets-vending-drop.png");
        driver.Wait(2);
        ASSERT_TRUE(PackOpen()) << "the pack opens once it has landed";
        EXPECT_EQ(driver.LookNow().scene, "Knickets_VendingMachine");
        EXPECT_EQ(OwnedFigures(), before + 2) << "both figures are owned before they are shown";
        auto* opening = knickets::PanelManager::Instance()->GetPanel<knickets::MiniPackOpenPanel>();
        ASSERT_EQ(opening->Knickets().size(), 2u);
        EXPECT_EQ(opening->Knickets()[0].Team, opening->Knickets()[1].Team) << "a pack is of one team";
        EXPECT_EQ(opening->Knickets()[0].Season, 1) << "bronze buys the first series";
        driver.Shot("/tmp/knickets-vending-pack.png");

        RevealPack(driver);
        EXPECT_FALSE(PackOpen()) << "a pack closes after its last figure, without any offer";
        // The same sum as before the reveal, so tapping through the close-ups does not grant the
        // figures a second time.
        EXPECT_EQ(OwnedFigures(), before + 2);
        // The drop copy rests hidden in its slot again.
        for (const auto& dispenser : VendingController::Instance()->dispensers) {
            // An assertion that ends the test here, because the next line follows this pointer.
            ASSERT_TRUE(dispenser);
            EXPECT_FALSE(dispenser->dynamic_image->Host().ActiveSelf());
        }
        driver.Tap("Bronze");
        driver.Wait(0.3f);
        EXPECT_EQ(VendingPref(driver, BRONZE), 2) << "two left buy nothing";
        driver.Shot("/tmp/knickets-vending.png");
        // Kept outside the block while the game still runs, for the second launch to compare with.
        owned = OwnedFigures();
        EXPECT_EQ(driver.Faults(), 0);
        driver.Quit();
    }
    {
        // No coins are set this time: the two bronze coins and the figures can only come from what
        // the first launch saved in the folder.
        drive::Driver driver(VendingLaunch(folder));
        AtTheMachine(driver);
        EXPECT_EQ(VendingPref(driver, BRONZE), 2);
        EXPECT_EQ(OwnedFigures(), owned);
        // With nothing dropping, the same button that was ignored during the drop now leads out to
        // the street.
        driver.Tap("Back");
        driver.Until("Knickets_MainStreet", 30);
        driver.Quit();
    }
    std::filesystem::remove_all(folder);
}

TEST(Vending, APackBoughtJustBeforeTheGameClosesIsKept) {
    const std::string folder = VendingScratch();
    int owned = 0;
    {
        drive::Driver driver(VendingLaunch(folder));
        // Exactly the price of one pack, so the purse reads 3 - 3 = 0 after the tap.
        driver.SetPref(GOLD, "int", "3");
        AtTheMachine(driver);
        owned = OwnedFigures();
        driver.Tap("Gold");
        driver.Wait(0.5f);
        EXPECT_EQ(VendingPref(driver, GOLD), 0);
        // Closed half a second after the purchase, with no tap on the pack, so what is kept cannot
        // depend on the reveal.
        driver.Quit();
    }
    {
        drive::Driver driver(VendingLaunch(folder));
        AtTheMachine(driver);
        EXPECT_EQ(OwnedFigures(), owned + 2) << "the coins were paid, so the pack's figures are there";
        driver.Quit();
    }
    std::filesystem::remove_all(folder);
}

TEST(Vending, EverySeasonSellsPacksOfTwoNeighbours) {
    drive::Driver driver(VendingLaunch(""));
    AtTheMachine(driver);
    VendingController& machine = *VendingController::Instance();
    ASSERT_EQ(machine.lookupTable.size(), 33u);
    for (int season = 1; season <= 3; ++season) EXPECT_TRUE(machine.CanDispense(season)) << season;
    EXPECT_FALSE(machine.CanDispense(4)) << "the machine sells the first three series only";

    const auto& figures = knickets::MasterController::Instance()->GetKnicketManager().GetKnickets();
    // Stops the test before begin() + 3 could run past the end of a shorter list.
    ASSERT_GE(figures.size(), 3u);
    const std::vector<knickets::Knicket> three(figures.begin(), figures.begin() + 3);
    int firstPair = 0;
    for (int draw = 0; draw < 200; ++draw) {
        // Three figures in a row hold two pairs of neighbours, 0 with 1 and 1 with 2. A pair of 0
        // with 2, or one in reverse order, fails the check below.
        const auto pair = VendingController::PickPair(three);
        ASSERT_EQ(pair.size(), 2u);
        const bool first = pair[0].KnicketId == three[0].KnicketId && pair[1].KnicketId == three[1].KnicketId;
        const bool second = pair[0].KnicketId == three[1].KnicketId && pair[1].KnicketId == three[2].KnicketId;
        EXPECT_TRUE(first || second);
        firstPair += first;
    }
    // An even choice gives about 100 first pairs in 200 draws, with a standard deviation near 7.
    // The limits lie more than five deviations away, so chance hardly ever fails this, while a
    // pick stuck on one pair gives 0 or 200 and does.
    EXPECT_GT(firstPair, 60);
    EXPECT_LT(firstPair, 140);
    // A lone figure has no neighbour, so it comes back by itself and the list is not empty.
    EXPECT_EQ(VendingController::PickPair({three[0]}).size(), 1u);
    driver.Quit();
}

TEST(Vending, TheNumberKeysDropAFreePackOnlyInDebugMode) {
    drive::Driver driver(VendingLaunch(VendingScratch()));
    // One gold coin is short of the price of three, so a pack that drops here cannot have been
    // paid for.
    driver.SetPref(GOLD, "int", "1");
    AtTheMachine(driver);
    const int owned = OwnedFigures();
    driver.Key("2");
    driver.Wait(1);
    EXPECT_FALSE(PackOpen()) << "a debug key does nothing in play";

    knickets::DebugTools::SetDebugEnabled(true);
    // The same key as before, so debug mode is the only difference between the two presses.
    driver.Key("2");
    driver.Until("TapArea", 5);
    RevealPack(driver);
    EXPECT_EQ(OwnedFigures(), owned + 2) << "a season-3 pack";
    EXPECT_EQ(VendingPref(driver, GOLD), 1) << "without taking a gold coin";
    // The switch is set on the class and not on this driver, so it is turned off again to keep it
    // from reaching a later test in the same process.
    knickets::DebugTools::SetDebugEnabled(false);
    EXPECT_EQ(driver.Faults(), 0);
    driver.Quit();
}
