// The store, by touch: every purchase passes the grown-ups' gate and the desktop's store sheet, pays once
// however the game is left, and a cancelled one pays nothing. Adverts pay only when watched to the end,
// and the doubler's owner gets the celebration instead of the offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "driver.hpp"
#include "economy/blind_box/blind_box_open_panel.hpp"
#include "economy/blind_box/blind_box_panel.hpp"
#include "engine/device/adverts.hpp"
#include "engine/device/store.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/ads/qf_ad_manager.hpp"
#include "framework/gate/parent_gate_panel.hpp"
#include "framework/panels/panel_manager.hpp"
#include "local_backend.hpp"

namespace {

// The keys the two balances are stored under. Tests write them before the start to give a player
// gems, and read them back to see what a purchase paid.
constexpr const char* GEMS = "PlayerCurrency_Gems";
constexpr const char* KEYS = "PlayerCurrency_Keys";

std::string Scratch() {
    char pattern[] = "/tmp/knickets-store-XXXXXX";
    return mkdtemp(pattern);
}

/// A button to tap or a panel up, by name.
bool Shows(const drive::Look& look, const std::string& name) {
    // One question serves a button such as "Buy" and a panel such as "DialogPanel". A no means
    // that neither is there.
    return look.CanTap(name) || look.HasPanel(name);
}

// A balance never stored counts as 0, as for a new player. Text that is not a number would make
// std::stoi throw.
int PrefInt(drive::Driver& driver, const char* key) {
    return std::stoi(driver.Pref(key).value_or("0"));
}

/// Gives the grown-up's right answer to the gate that is up.
void PassGate(drive::Driver& driver) {
    // Answer0 is there whichever answer is right, so it serves as the sign that the gate is up.
    // The right button is then asked of the live panel: a CorrectButton of 2 taps "Answer2".
    driver.Until("Answer0", 5);
    auto gates = engine::FindObjectsOfType<knickets::ParentGatePanel>();
    // A failed ASSERT leaves this helper only. The test that called it goes on, and is marked as
    // failed.
    ASSERT_EQ(gates.size(), 1u);
    driver.Tap("Answer" + std::to_string(gates[0]->CorrectButton()));
    driver.Wait(0.6f);
}

/// From the town: the store on `tab`, then `product` tapped and the gate passed, up to the store sheet.
void AskToBuy(drive::Driver& driver, const std::string& tab, const std::string& product) {
    // The caller must be where the HUD's bag can be tapped. The helper stops with the sheet open
    // and nothing paid, so each test chooses for itself between Buy, Cancel and BuyUnheard.
    driver.Tap("Bag");
    driver.Until(tab, 5);
    driver.Tap(tab);
    driver.Until(product, 30);  // a backend's offer may still be on its way
    driver.Wait(0.4f);
    driver.Tap(product);
    PassGate(driver);
    driver.Until("Buy", 5);
}

/// Tapped again, an owned product says so, with no gate and no sheet.
void ExpectOwned(drive::Driver& driver, const std::string& product) {
    // The store must already be open on the page that shows the product. The message is still up
    // on return.
    driver.Tap(product);
    driver.Until("Tick", 5);
    const drive::Look look = driver.LookNow();
    EXPECT_TRUE(look.HasText("You already have this!"));
    EXPECT_FALSE(Shows(look, "Answer0")) << "no gate and no sheet for what is owned";
}

/// The store sheet says yes, and the game is closed before it hears the answer.
void BuyUnheard() {
    // Only the test store can be told to buy without a tap. Any other service gives a null pointer
    // here, and the ASSERT stops before it is used.
    auto* store = dynamic_cast<engine::TestStore*>(&engine::Store::Service());
    ASSERT_NE(store, nullptr);
    // There is no wait after this, unlike after a tap on "Buy". A caller that waited before
    // quitting would give the game time to grant the purchase, and the cut-off would no longer be
    // tested.
    store->Buy();
}

/// The box being opened is the bakery's: three of the Bakery Bunch.
void ExpectBakeryBox() {
    // The count is asserted before the figures are looked at, since the loop over them would pass
    // on an empty list.
    auto openings = engine::FindObjectsOfType<knickets::BlindBoxOpenPanel>();
    ASSERT_EQ(openings.size(), 1u);
    ASSERT_EQ(openings[0]->Knickets().size(), 3u) << "the bakery box holds three";
    for (const auto& figure : openings[0]->Knickets()) EXPECT_EQ(figure.Team, "Bakery Bunch");
}

/// A store and an advert service of their own, as a new process of the game would have: they read the
/// receipts in the data folder afresh.
void FreshDevice() {
    // The launches of a test share one process, so without this the services of an earlier launch
    // would carry over into the next.
    engine::Store::SetService(nullptr);
    engine::Adverts::SetService(nullptr);
}

// Dropping the old services is part of making the launch, so every start of the game needs its own
// call. A test may still add a backend to the result before it makes the driver.
drive::Launch InTown(const std::string& folder) {
    FreshDevice();
    drive::Launch launch;
    launch.dataFolder = folder;
    launch.skipTutorial = true;
    return launch;
}

// Takes a driver that has not started yet: the preferences have to be stored before the game reads
// them. A test's own preferences go in before this call for the same reason.
void StartInTown(drive::Driver& driver) {
    // With a backend the town's first visit offers the newsletter; these journeys come for the store.
    driver.SetPref("askAttempts", "int", "2");
    driver.SetPref("ShownEventIntro", "int", "1");  // nor does the backend's winter fair need introducing
    driver.Start();
    driver.Until("Pipwick", 30);
    driver.Wait(1.5f);  // the store readies itself a second after the start
}

}  // namespace

// The second run on the same folder is what shows that the purchase was confirmed. An unconfirmed
// one would be delivered again and raise the 110 gems to 220.
TEST(Store, GemsBoughtThroughTheGateAndTheSheetArriveOnceAndStay) {
    const std::string folder = Scratch();
    {
        drive::Driver driver(InTown(folder));
        StartInTown(driver);
        AskToBuy(driver, "GemsTab", "gem_pack_1");
        const drive::Look sheet = driver.LookNow();
        EXPECT_TRUE(sheet.HasText(engine::TestStore::SHEET_TITLE));
        // The balance starts at 0, so the 110 checked after the tap is the whole grant.
        EXPECT_EQ(PrefInt(driver, GEMS), 0) << "nothing before the sheet says buy";
        driver.Tap("Buy");
        driver.Wait(1);
        EXPECT_EQ(PrefInt(driver, GEMS), 110);
        EXPECT_TRUE(Shows(driver.LookNow(), "TapArea")) << "the gems are shown as a gift, over the store";
        // Closing the gift with the back key gives nothing more.
        driver.Key("Escape");
        driver.Wait(1);
        EXPECT_EQ(PrefInt(driver, GEMS), 110);
        EXPECT_EQ(driver.Faults(), 0);
        driver.Quit();
    }
    {
        drive::Driver driver(InTown(folder));
        StartInTown(driver);
        // A second delivery would need time to happen, so the check waits a little longer before
        // it says there was none.
        driver.Wait(1);
        EXPECT_EQ(PrefInt(driver, GEMS), 110) << "a confirmed purchase is not delivered again";
        driver.Quit();
    }
    std::filesystem::remove_all(folder);
}

// The first run buys and quits before the grant; the later runs have only the data folder to learn
// of it from.
TEST(Store, APurchaseCutOffBeforeItsGrantArrivesAtTheNextStart) {
    const std::string folder = Scratch();
    {
        drive::Driver driver(InTown(folder));
        StartInTown(driver);
        AskToBuy(driver, "KeysTab", "key_pack_2");
        BuyUnheard();
        // Still 0 here, or the 30 found later could have been paid before the game closed.
        EXPECT_EQ(PrefInt(driver, KEYS), 0);
        driver.Quit();
    }
    // The first run has to bring the keys from 0 to 30 and the second has to leave them there. A
    // 60 in the second would mean the same purchase was granted twice.
    for (int run = 0; run < 2; ++run) {
        drive::Driver driver(InTown(folder));
        StartInTown(driver);
        driver.Wait(1);
        EXPECT_EQ(PrefInt(driver, KEYS), 30) << "granted at the first start after, and only then";
        driver.Quit();
    }
    std::filesystem::remove_all(folder);
}

TEST(Store, ACancelledSheetGivesNothingAndSaysSo) {
    drive::Driver driver(InTown(""));
    StartInTown(driver);
    AskToBuy(driver, "GemsTab", "gem_mega_pack");
    driver.Tap("Cancel");
    driver.Wait(1);
    EXPECT_EQ(PrefInt(driver, GEMS), 0);
    EXPECT_EQ(PrefInt(driver, KEYS), 0);
    const drive::Look look = driver.LookNow();
    EXPECT_TRUE(Shows(look, "DialogPanel"));
    EXPECT_TRUE(look.HasText("The purchase was cancelled."));
    driver.Quit();
}

// The steps of AskToBuy are written out here because that helper always gives the right answer.
TEST(Store, AWrongAnswerAtTheGateOpensNoSheet) {
    drive::Driver driver(InTown(""));
    StartInTown(driver);
    driver.Tap("Bag");
    driver.Until("GemsTab", 5);
    driver.Tap("GemsTab");
    driver.Wait(0.4f);
    driver.Tap("gem_pack_2");
    driver.Until("Answer0", 5);
    auto gates = engine::FindObjectsOfType<knickets::ParentGatePanel>();
    ASSERT_EQ(gates.size(), 1u);
    // The next button round is always a wrong one, and the remainder keeps it among Answer0 to
    // Answer3: a right answer of 1 taps 2, and a right answer of 3 taps 0.
    driver.Tap("Answer" + std::to_string((gates[0]->CorrectButton() + 1) % 4));
    driver.Wait(0.6f);
    EXPECT_FALSE(Shows(driver.LookNow(), "Buy"));
    driver.Quit();
}

// The box is asked for and confirmed with too few gems. That leads to the gem page instead of an
// opening, and the 10 gems stay unspent.
TEST(Store, TooFewGemsForABoxOpenTheGemPage) {
    drive::Driver driver(InTown(""));
    driver.SetPref(GEMS, "int", "10");
    StartInTown(driver);
    driver.Tap("Bag");
    driver.Until("TenKnickets", 5);
    driver.Tap("TenKnickets");
    driver.Until("Tick", 5);
    driver.Wait(0.4f);
    driver.Tap("Tick");
    driver.Wait(0.6f);
    EXPECT_TRUE(Shows(driver.LookNow(), "gem_pack_1"));
    EXPECT_EQ(PrefInt(driver, GEMS), 10);
    driver.Quit();
}

// The box of two costs 60 gems, so 70 leave 10. They are already spent when the opening panel is
// up, before the figures have been looked through.
TEST(Store, GemsBuyABoxOfFigures) {
    drive::Driver driver(InTown(""));
    driver.SetPref(GEMS, "int", "70");
    StartInTown(driver);
    driver.Tap("Bag");
    driver.Until("TwoKnickets", 5);
    driver.Wait(0.4f);  // the store pops in
    driver.Tap("TwoKnickets");
    driver.Until("Tick", 5);
    driver.Wait(0.4f);
    driver.Tap("Tick");
    driver.Until("BlindBoxOpenPanel", 5);
    EXPECT_EQ(PrefInt(driver, GEMS), 10);
    auto openings = engine::FindObjectsOfType<knickets::BlindBoxOpenPanel>();
    ASSERT_EQ(openings.size(), 1u);
    EXPECT_EQ(openings[0]->Knickets().size(), 2u);
    driver.Quit();
}

TEST(Store, TheStarterPackGivesItsGemsAndKeysAndEndsTheOffer) {
    drive::Driver driver(InTown(""));
    StartInTown(driver);
    AskToBuy(driver, "SpecialsTab", "starter_pack");
    driver.Tap("Buy");
    driver.Wait(1);
    EXPECT_EQ(PrefInt(driver, GEMS), 300);
    EXPECT_EQ(PrefInt(driver, KEYS), 60);
    // This stored mark is what ends the offer. The test of the empty specials page sets the same
    // one to begin with the offer over.
    EXPECT_EQ(driver.Pref("starter_pack"), "1");
    driver.Quit();
}

TEST(Store, ASpecialFromTheBackendIsSoldAndGivesWhatItSays) {
    // Made before the driver, so it is destroyed after it and the game has its backend for as long
    // as it runs.
    LocalBackendThread peer(KNICKETS_LOCAL_DATA);
    drive::Launch launch = InTown("");
    launch.backend = peer.Address();
    drive::Driver driver(launch);
    StartInTown(driver);
    driver.Wait(2);
    AskToBuy(driver, "SpecialsTab", "special_02");
    driver.Tap("Buy");
    driver.Wait(1);
    EXPECT_EQ(PrefInt(driver, KEYS), 5) << "the key bundle of the local peer";
    driver.Key("Escape");  // the gift goes; the store is still open on its specials
    driver.Wait(1);
    // The store is still open, so this goes straight to the product and the gate. AskToBuy would
    // begin again from the bag.
    driver.Tap("special_03");
    PassGate(driver);
    driver.Until("Buy", 5);
    driver.Tap("Buy");
    driver.Until("BlindBoxOpenPanel", 5);
    ExpectBakeryBox();
    EXPECT_EQ(driver.Faults(), 0);
    driver.Quit();
}

TEST(Store, ABoxSpecialCutOffBeforeItsGrantStillOpensItsFiguresAtTheNextStart) {
    const std::string folder = Scratch();
    {
        // Lives only inside this block, so the backend is gone before the second start.
        LocalBackendThread peer(KNICKETS_LOCAL_DATA);
        drive::Launch launch = InTown(folder);
        launch.backend = peer.Address();
        drive::Driver driver(launch);
        StartInTown(driver);
        AskToBuy(driver, "SpecialsTab", "special_03");
        BuyUnheard();
        driver.Quit();
    }
    // The next start has no backend, so no offer says what special_03 holds: the purchase itself does.
    drive::Driver driver(InTown(folder));
    StartInTown(driver);
    // Nothing is tapped in this run: the box opens by itself from the purchase left over.
    driver.Until("BlindBoxOpenPanel", 10);
    ExpectBakeryBox();
    driver.Quit();
    std::filesystem::remove_all(folder);
}

// The purchase is checked in what the player sees and in the stored list of owned products, and
// then by asking for it a second time.
TEST(Store, TheDoublerIsOwnedOnceBoughtAndCannotBeBoughtAgain) {
    drive::Driver driver(InTown(""));
    StartInTown(driver);
    AskToBuy(driver, "BoxesTab", "doubler");
    driver.Tap("Buy");
    driver.Wait(1);
    const drive::Look look = driver.LookNow();
    EXPECT_TRUE(Shows(look, "FrostellaPanel")) << "Frostella comes to celebrate";
    EXPECT_TRUE(look.HasText("Got it!"));
    EXPECT_EQ(driver.Pref("QF_PurchaseItems"), "doubler");
    // Gives the celebration time to leave before the card is tapped again.
    driver.Wait(4);
    ExpectOwned(driver, "doubler");
    driver.Quit();
}

// The page is empty only when both sources are: the starter pack counts as bought, and no backend
// is there to send offers.
TEST(Store, WithTheStarterOfferOverAndNoOffersTheSpecialsPageSaysSo) {
    drive::Driver driver(InTown(""));
    driver.SetPref("starter_pack", "int", "1");  // bought long ago: its offer is over
    StartInTown(driver);
    driver.Tap("Bag");
    driver.Until("SpecialsTab", 5);
    driver.Tap("SpecialsTab");
    driver.Wait(0.6f);
    const drive::Look look = driver.LookNow();
    EXPECT_TRUE(look.HasText("No specials today. Come back soon!"));
    EXPECT_FALSE(Shows(look, "starter_pack"));
    driver.Quit();
}

TEST(Store, TheHudsStarterPackButtonRunsWithItsOfferAndOpensTheSpecials) {
    drive::Driver driver(InTown(""));
    StartInTown(driver);
    const drive::Look town = driver.LookNow();
    ASSERT_TRUE(Shows(town, "StarterPackButton")) << "the offer runs for two days after the tutorial";
    // Two days less the few seconds since the start read as 1 day and 23 hours. Only the beginning
    // is compared, because the smaller units go on running.
    EXPECT_TRUE(std::ranges::any_of(town.texts, [](const std::string& t) { return t.starts_with("1d 23h"); }))
        << "with the time it has left under it";
    driver.Shot("/tmp/knickets-hud-starter-town.png");
    driver.Goto("MainStreet");
    driver.Wait(1);
    EXPECT_TRUE(Shows(driver.LookNow(), "StarterPackButton")) << "in the streets too";

    driver.Tap("StarterPackButton");
    // Two names that are easily mixed up: "StarterPackButton" is in the HUD, "starter_pack" is the
    // product in the store.
    driver.Until("starter_pack", 5);
    driver.Wait(0.4f);
    EXPECT_FALSE(Shows(driver.LookNow(), "gem_pack_1")) << "the store opens on its specials";
    driver.Tap("starter_pack");
    PassGate(driver);
    driver.Until("Buy", 5);
    driver.Tap("Buy");
    driver.Wait(1);
    EXPECT_FALSE(Shows(driver.LookNow(), "StarterPackButton")) << "a bought pack is offered no more";
    // Looked for again after a change of scene, since a newly shown place could bring the button
    // back.
    driver.Goto("Pipwick");
    driver.Wait(1);
    EXPECT_FALSE(Shows(driver.LookNow(), "StarterPackButton"));
    EXPECT_EQ(driver.Faults(), 0);
    driver.Quit();
}

TEST(Store, TheHudsStarterPackButtonGoesWhenTheOfferEnds) {
    drive::Driver driver(InTown(""));
    StartInTown(driver);
    ASSERT_TRUE(Shows(driver.LookNow(), "StarterPackButton"));
    // 2 * 24 * 3600 + 1 is 172,801 seconds, one more than the two days of the offer, so it is over
    // wherever in its first moments the clock was moved.
    driver.Clock(2 * 24 * 3600 + 1);
    driver.Wait(0.1f);
    EXPECT_FALSE(Shows(driver.LookNow(), "StarterPackButton")) << "gone within a frame of the offer's end";
    driver.Goto("MainStreet");
    driver.Wait(1);
    EXPECT_FALSE(Shows(driver.LookNow(), "StarterPackButton")) << "and not back in the next place";
    driver.Quit();
}

// Each button is checked by a product of its own page being there and a product of the other page
// being absent, so a store opening on the wrong page fails.
TEST(Store, TheHudsGemsAndKeysShowTheBalancesAndOpenTheStoreOnTheirOwnPages) {
    drive::Driver driver(InTown(""));
    // Four digits, so that the separator of the thousands is tested too.
    driver.SetPref(GEMS, "int", "1234");
    StartInTown(driver);
    const drive::Look town = driver.LookNow();
    EXPECT_TRUE(town.HasText("1,234"));
    for (auto [button, product, other] :
         {std::tuple{"GemButton", "gem_pack_1", "key_pack_1"}, std::tuple{"KeyButton", "key_pack_1", "gem_pack_1"}}) {
        driver.Tap(button);
        driver.Until(product, 5);
        driver.Wait(0.4f);  // the store pops in
        const drive::Look look = driver.LookNow();
        EXPECT_TRUE(Shows(look, product)) << button;
        EXPECT_FALSE(Shows(look, other)) << button << " opens its own page";
        // The store has to close before the next button of the HUD can be tapped.
        driver.Tap("Close");
        driver.Wait(1);
    }
    driver.Quit();
}

TEST(Store, AShopBoughtWithMoneyIsOwnedAndCannotBeBoughtAgain) {
    drive::Driver driver(InTown(""));
    StartInTown(driver);
    AskToBuy(driver, "GemsTab", "mystery_store");
    driver.Tap("Buy");
    driver.Wait(1);
    // The list holds this one id and nothing else, as the player began with no purchases.
    EXPECT_EQ(driver.Pref("QF_PurchaseItems"), "mystery_store");
    EXPECT_FALSE(Shows(driver.LookNow(), "TapArea")) << "a shop shows no gift: it opens in its street";
    const drive::Look card = driver.LookNow();
    EXPECT_TRUE(card.HasText("Got it!")) << "its card says it is owned";
    ExpectOwned(driver, "mystery_store");
    EXPECT_EQ(driver.Faults(), 0);
    driver.Quit();
}

// This box gives no gift on buying. The purchase leads to a panel of its own, where it is claimed.
TEST(Store, TheVipBoxIsClaimedOnTheVipPanel) {
    drive::Driver driver(InTown(""));
    StartInTown(driver);
    AskToBuy(driver, "BoxesTab", "vipcode");
    driver.Tap("Buy");
    driver.Wait(1);
    EXPECT_TRUE(Shows(driver.LookNow(), "EnterVIPanel"));
    EXPECT_EQ(driver.Faults(), 0);
    driver.Quit();
}
