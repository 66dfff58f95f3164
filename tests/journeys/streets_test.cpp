// The other streets as a child finds them: each opens from its marker on the map with all its shops
// and scrolls to its far end; coins hidden in props pay once and stay found after a restart; and the
// three lockets, found by touch, open the Hushlets street.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "driver.hpp"
#include "economy/profile/player_controller.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/render_view/knicket_renderer_controller.hpp"
#include "hub/streets/hub_controller.hpp"
#include "hub/streets/hub_interactable_prop.hpp"

namespace {

using knickets::HubController;
using knickets::HubInteractableProp;

// Compares with the pictures the engine holds in memory at this moment, by their path. The locket
// test uses it to see that a panel loads its pictures late and lets them go again.
bool Holds(const std::string& picture) {
    const std::vector<std::string> held = engine::Sprites::HeldPictures();
    return std::ranges::find(held, picture) != held.end();
}

// SetUp only prepares an empty data folder. Each test calls Launch itself, because one of them has
// to store preferences before the game starts. The driver and the folder are shared by all the
// helpers, and the folder outlives a Restart.
class StreetsJourney : public ::testing::Test {
protected:
    // A scene can be found by name before it can be touched, so Enter waits this long after the
    // name appears.
    static constexpr float CURTAIN_SECONDS = 1.5f;
    static constexpr int MAX_SWEEPS = 8;

    // The preferences go in between making the driver and starting it, so the game finds them as
    // it loads. Restart passes none, which leaves the stored ones as the game last wrote them.
    void Launch(const std::vector<std::pair<std::string, int>>& prefs = {}) {
        drive::Launch launch;
        launch.skipTutorial = true;
        launch.dataFolder = data_;
        driver = std::make_unique<drive::Driver>(launch);
        for (const auto& [key, value] : prefs) driver->SetPref(key, "int", std::to_string(value));
        driver->Start();
        Enter("Pipwick");
    }
    void SetUp() override {
        // Named after the running test, so no two tests of the fixture share a folder. As the name
        // is the same in every run, whatever a broken-off run left is deleted first.
        data_ = (std::filesystem::temp_directory_path() /
                 ("knickets-streets-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
                    .string();
        std::filesystem::remove_all(data_);
    }
    void TearDown() override {
        // A test that never launched has no driver to ask or to quit.
        if (!driver) return;
        EXPECT_EQ(driver->Faults(), 0);
        driver->Quit();
        std::filesystem::remove_all(data_);
    }
    // The old driver is let go before Launch, because assigning a new one would make it while the
    // old one still existed.
    void Restart() {
        driver->Quit();
        driver.reset();
        Launch();
    }
    void Enter(const std::string& scene) {
        driver->Until(scene, 15);
        driver->Wait(CURTAIN_SECONDS);
    }
    bool Tappable(const std::string& name) { return driver->LookNow().CanTap(name); }
    bool Showing(const std::string& panel) {
        const drive::Look look = driver->LookNow();
        return look.HasPanel(panel);
    }
    // The finger moves a twelfth of the way in each frame, so the game sees a drag and not a jump.
    // The product is taken before the division: from 250 to 520 the first step is 270 * 1 / 12 =
    // 22, giving 272, and the last lands exactly on 520. The second at the end lets the scrolling
    // come to rest.
    void Swipe(int fromX, int fromY, int toX, int toY) {
        constexpr int STEPS = 12;
        driver->Down(0, fromX, fromY);
        driver->Wait(1 / 60.f);
        for (int i = 1; i <= STEPS; ++i) {
            driver->Move(0, fromX + (toX - fromX) * i / STEPS, fromY + (toY - fromY) * i / STEPS);
            driver->Wait(1 / 60.f);
        }
        driver->Up(0, toX, toY);
        driver->Wait(1);
    }
    /// From the map: drags the town until the street's marker shows, taps it, and waits for the street.
    void FindOnTheMap(const std::string& marker) {
        // Further up the map first, then back down.
        for (int sweep = 0; sweep < MAX_SWEEPS / 2 && !Tappable(marker); ++sweep) Swipe(640, 250, 640, 520);
        // Up to four drags went one way, so up to eight go back: four to undo them and four for
        // the other side of the start. Each loop stops as soon as the marker can be tapped.
        for (int sweep = 0; sweep < MAX_SWEEPS && !Tappable(marker); ++sweep) Swipe(640, 520, 640, 250);
    }
    // The marker's name also gives the scene's: "FoodStreet" opens "Knickets_FoodStreet".
    void OpenFromTown(const std::string& street) {
        FindOnTheMap(street);
        driver->Tap(street);
        Enter("Knickets_" + street);
    }
    void BackToTown() {
        driver->Tap("MapButton");
        Enter("Pipwick");
    }
    /// Taps a prop once no passer-by stands in front of it.
    void TapWhenClear(const std::string& name) {
        for (int i = 0; i < 50 && !Tappable(name); ++i) driver->Wait(0.1f);
        driver->Tap(name);
    }
    static int Coins() { return knickets::PlayerController::Instance()->TotalCoins(); }
    // The prop must exist in the street now open. The reference is good only while that street is.
    static HubInteractableProp& Prop(const std::string& name) {
        return *engine::FindObject(name)->Get<HubInteractableProp>();
    }
    // Takes away the coins the game hid itself, so that only those a test places can change the
    // balance.
    static void ClearCoins() {
        for (HubInteractableProp* prop : engine::FindObjectsOfType<HubInteractableProp>())
            prop->coin = HubInteractableProp::NO_COIN;
    }
    static bool SomePropHolds(int coin) {
        const auto props = engine::FindObjectsOfType<HubInteractableProp>();
        return std::ranges::any_of(props, [&](const HubInteractableProp* p) { return p->coin == coin; });
    }

    std::string data_;
    std::unique_ptr<drive::Driver> driver;
};

TEST_F(StreetsJourney, EachStreetOpensFromItsMarkerWithAllItsShopsAndScrollsToItsFarEnd) {
    Launch();
    // Only the first and last shop are needed to tell where the street is scrolled to; the signs
    // name every shop in between as well.
    struct Case {
        const char* street;
        std::vector<const char*> shops;  // first to last
        std::vector<const char*> signs;
    };
    // Each shop's sign reads the shop's title, as its unlock panel does.
    const Case cases[] = {
        {"FashionStreet",
         {"MatchThree", "FashionBoutique"},
         {"Match Three", "Memory Match", "Shelf Runner", "Fashion Boutique"}},
        {"PartyStreet",
         {"DanceParty", "ItemHunt"},
         {"Dance Party", "Bowling", "Bumper Cars", "Invitation Match", "Item Hunt"}},
        {"VacationStreet", {"SledGame", "LuggageStack"}, {"Sled Ride", "Surfing", "Jet Flight", "Luggage Stack"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.street);
        OpenFromTown(c.street);
        const drive::Look look = driver->LookNow();
        for (const char* sign : c.signs) EXPECT_NE(std::ranges::find(look.texts, sign), look.texts.end()) << sign;
        EXPECT_TRUE(Tappable(c.shops.front())) << "a first visit opens on the first shop";
        EXPECT_FALSE(Tappable(c.shops.back()));
        // The finger goes from right to left, which brings in what lies further right, and stops
        // once the last shop can be tapped.
        for (int sweep = 0; sweep < MAX_SWEEPS && !Tappable(c.shops.back()); ++sweep) Swipe(1100, 360, 200, 360);
        EXPECT_TRUE(Tappable(c.shops.back())) << "the far end comes into view under the finger";
        driver->Shot(std::string(c.street) + "_far_end.png");
        BackToTown();
    }
}

TEST_F(StreetsJourney, ACoinHiddenInAPropPaysOnceByTapOrByItselfAndStaysFoundAfterARestart) {
    Launch();
    OpenFromTown("MainStreet");
    ClearCoins();
    Prop("Prop0").coin = 0;
    // Everything after is compared with this, so coins the player already has do not matter.
    const int before = Coins();

    TapWhenClear("Prop0");
    driver->Wait(1.5f);  // the prop wiggles, then the coin arcs out and lands
    ASSERT_TRUE(Tappable("Coin"));
    driver->Tap("Coin");
    driver->Wait(2);
    EXPECT_EQ(Coins(), before + 1);
    EXPECT_TRUE(driver->Pref("HubCoin0Collected").has_value());

    // The same prop gets another coin number, because number 0 now counts as found.
    Prop("Prop0").coin = 1;
    TapWhenClear("Prop0");  // this one is left alone and takes itself
    driver->Wait(6.5f);
    EXPECT_EQ(Coins(), before + 2);
    TapWhenClear("Prop0");
    driver->Wait(6.5f);
    EXPECT_EQ(Coins(), before + 2) << "each coin paid once";

    // A passer-by carrying a coin turns into it when tapped, and pays like a hidden one.
    constexpr const char* CARRIER = "CoinKnicket(Clone)";
    // The carrier is put where a passer-by of the street stands, so it appears in a place where it
    // can be tapped. It is made as "CoinKnicket" and found with "(Clone)" after it.
    auto& hub = *HubController::Instance();
    engine::Instantiate(hub.knicketCoin, hub.streetScene.Get(), hub.knicketPositions.front()->transform.Position(),
                        engine::Quat{1, 0, 0, 0}, "CoinKnicket");
    driver->Wait(0.2f);
    ASSERT_NE(engine::FindObject(CARRIER), nullptr);
    TapWhenClear(CARRIER);
    driver->Wait(3);
    EXPECT_EQ(Coins(), before + 3);
    EXPECT_EQ(engine::FindObject(CARRIER), nullptr) << "it became the coin";

    Restart();
    EXPECT_EQ(Coins(), before + 3) << "the coins were saved at once";
    OpenFromTown("MainStreet");
    ClearCoins();
    // Fetched again, since the controller used before the restart went with the old game.
    auto& street = *HubController::Instance();
    street.SpawnCoin(HubController::HiddenCoinKey(0), 0);
    EXPECT_FALSE(SomePropHolds(0)) << "a coin found within the hour stays found";
    // 61 * 60 is 3,660 seconds, a minute past the hour for which a found coin stays away.
    driver->Clock(61 * 60);
    street.SpawnCoin(HubController::HiddenCoinKey(0), 0);
    EXPECT_TRUE(SomePropHolds(0)) << "after an hour it may hide again";
}

TEST_F(StreetsJourney, TheThreeLocketsFoundByTouchOpenTheHushletsStreet) {
    // Where the three lockets hide: one in Main Street, one in Food Street, one in Party Street.
    Launch({{"Hushlets_Locket_One_LocationID", 0},
            {"Hushlets_Locket_Two_LocationID", 3},
            {"Hushlets_Locket_Three_LocationID", 8}});
    // Locked, the marker shows which lockets are still missing.
    FindOnTheMap("HushletsStreet");
    for (const char* picture : {"Goods/locket-rose.png", "Goods/locket-mint.png", "Goods/glowing-star.png"})
        EXPECT_FALSE(Holds(picture)) << picture << ": the panel's pictures load when it shows";
    driver->Tap("HushletsStreet");
    driver->Until("HushletsLocketPanel", 5);
    driver->Wait(0.5f);
    driver->Shot("hushlets_lockets_missing.png");
    driver->Tap("Close");
    driver->Wait(1);
    EXPECT_EQ(driver->LookNow().scene, "Pipwick");
    driver->Step(true);
    EXPECT_FALSE(Holds("Goods/glowing-star.png")) << "the closed panel lets go of the pictures it did not show";
    // The numbers are those stored before the launch: place 0 gives "Locket0" in Main Street, 3
    // gives "Locket3" and 8 gives "Locket8".
    for (const auto& [street, locket] : {std::pair{"MainStreet", "Locket0"}, std::pair{"FoodStreet", "Locket3"},
                                         std::pair{"PartyStreet", "Locket8"}}) {
        SCOPED_TRACE(street);
        OpenFromTown(street);
        driver->Tap(locket);
        driver->Until("HushletsLocketPanel", 3);
        driver->Wait(0.5f);
        EXPECT_FALSE(Tappable(locket)) << "a found locket is gone";
        driver->Tap("Close");
        // After the third locket the game goes to the map by itself, so the map button is left
        // alone. The name is made a std::string because comparing two char pointers would compare
        // addresses and not letters.
        if (std::string(street) != "PartyStreet") {
            driver->Wait(0.5f);
            BackToTown();
        }
    }
    // The third closes onto the map, which flies to the Hushlets marker and opens it.
    Enter("Pipwick");
    // Time for the flight to the marker and its opening, before the stored unlock is read and the
    // marker tapped.
    driver->Wait(4);
    EXPECT_EQ(driver->Pref("HushletsStreet_IsUnlocked").value_or(""), "1");
    driver->Shot("hushlets_unlocked.png");
    driver->Tap("HushletsStreet");
    Enter("Knickets_HushletsStreet");
    EXPECT_TRUE(Showing("SpeechBubblePanel")) << "Sucrette says hello on the first visit";
    const drive::Look look = driver->LookNow();
    EXPECT_NE(std::ranges::find(look.texts, "Bone Toss"), look.texts.end());
    // Asks the controller anew at each call, so the same question serves while she speaks and
    // after.
    const auto viewShows = [] { return knickets::KnicketRendererController::Instance()->Shown(); };
    EXPECT_NE(viewShows(), knickets::RendererCharacter::NONE) << "her picture is drawn while she speaks";
    // At most six taps, so a bubble that never closes fails the check below instead of looping for
    // ever.
    for (int tap = 0; tap < 6 && Showing("SpeechBubblePanel"); ++tap) {
        driver->Tap("SpeechBubblePanel");
        driver->Wait(1);
    }
    EXPECT_FALSE(Showing("SpeechBubblePanel"));
    EXPECT_EQ(viewShows(), knickets::RendererCharacter::NONE) << "and no longer once she has had her say";
}

}  // namespace
