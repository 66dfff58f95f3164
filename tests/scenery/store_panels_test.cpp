// The shop-unlock and level-up panels as the master canvas holds them: tapped as a child would, and
// written as store_unlock.png and store_level_up.png to be looked at beside the look we aim for.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "economy/profile/collectors_coin_panel.hpp"
#include "economy/profile/experience_bar.hpp"
#include "economy/profile/level_up_panel.hpp"
#include "economy/profile/player_controller.hpp"
#include "economy/profile/player_currency.hpp"
#include "economy/profile/player_level_controller.hpp"
#include "economy/profile/player_level_panel.hpp"
#include "economy/store/store_settings_controller.hpp"
#include "economy/store/unlock_shop_panel.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_fixture.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/dialog_panel.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/panels/panel_builders.hpp"
#include "scenery/panels/store_panel_builders.hpp"
#include "scenery/places/store_lock.hpp"

using namespace engine;
using namespace knickets;

namespace {

// Runs the shop and player panels against real services, preferences and input, and saves pictures
// along the way. SetUp opens a temporary preferences folder, installs the frame systems, adds the
// services, then builds the panels and has the manager reload them. Tests change state through the
// services or through taps, let frames pass, and read the panels' texts and active flags. Because
// panels animate and count over time, each check depends on the wait before it.
class StorePanels : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // mkdtemp replaces the X's in place, so the pattern has to be a writable array. Its result
        // is copied into folder, which outlives this local.
        char pattern[] = "/tmp/knickets-store-panels-XXXXXX";
        folder = mkdtemp(pattern);
        // The preferences are opened on the fresh folder before QFPlayerPrefs starts, so that
        // purchases and balances saved by another run are not what the tests begin with.
        ASSERT_TRUE(Preferences::Open(folder));
        QFPlayerPrefs::Init();
        Animators::Install();
        Tweens::Install();
        LayoutRebuilder::Install();
        // Input and the event system are reset before they are installed, so that no touch from an
        // earlier test carries over into this one.
        Input::Reset();
        // Screen, display and canvas reference are all 1280 by 720, so the world corners that Tap
        // reads can be used as finger positions without scaling.
        Input::SetScreenSize({1280, 720});
        Input::Install();
        EventSystem::Reset();
        EventSystem::Install();
        ASSERT_TRUE(Localization::Load());
        Display::Close();
        ASSERT_TRUE(Display::Open({1280, 720, false, "Knickets shop panels"}));
        Root("Camera").Add<Camera>().backgroundColor = kit::SkyBlue();
        // The services come before the panels, so that they exist by the time panels are built,
        // reloaded and given their first frame.
        Object& services = Root("Services");
        services.Add<PlayerController>();
        services.Add<PlayerCurrency>();
        levels = &services.Add<PlayerLevelController>();
        services.Add<StoreSettingsController>();
        Object& canvasObject = Root("MasterCanvas");
        canvasObject.Add<Canvas>().referenceResolution = {1280, 720};
        canvasObject.Add<RectTransform>();
        manager = &canvasObject.Add<PanelManager>();
        scenery::BuildDialogPanel(canvasObject);
        scenery::BuildUnlockShopPanel(canvasObject);
        scenery::BuildLevelUpPanel(canvasObject);
        scenery::BuildCollectorsCoinPanel(canvasObject);
        scenery::BuildPlayerLevelPanel(canvasObject);
        // Must follow the builders, as the tests fetch their panels through the manager's
        // GetPanel.
        manager->ReloadAllPanels();
        RunFrames(1);
    }
    void TearDown() override {
        Display::Close();
        RenderTest::TearDown();
        Preferences::Close();
        // The folder goes last, once the preferences kept in it have been closed.
        std::filesystem::remove_all(folder);
    }
    // Counts 60 frames to a second and adds one to be past the moment: 0.5 gives 30 + 1 = 31
    // frames.
    static void Seconds(float s) { RunFrames(static_cast<int>(s * 60) + 1); }
    /// A tap at the middle of the named element, through the real hit test.
    void Tap(const std::string& path) {
        Object* target = manager->Host().Find(path);
        // A fatal failure returns from Tap alone; the calling test still carries on with its next
        // line.
        ASSERT_NE(target, nullptr) << path;
        Vec3 corners[4];
        target->Get<RectTransform>()->WorldCorners(corners);
        const Vec2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        Input::FingerDown(0, at);
        // A frame runs between down and up so that the press is seen before the release; the two
        // frames after it let the click take effect.
        RunFrames(1);
        Input::FingerUp(0, at);
        RunFrames(2);
    }

    std::string folder;
    PanelManager* manager = nullptr;
    PlayerLevelController* levels = nullptr;
};

}  // namespace

TEST_F(StorePanels, AShopOpensForItsKeysOnceAndOnlyWhenBought) {
    UnlockShopPanel& panel = *manager->GetPanel<UnlockShopPanel>();
    int opened = 0;
    // The callback counts its runs, so the test can tell one opening from two as well as from
    // none.
    panel.ShowUnlockReguest(Scenes::Glazelle, [&] { ++opened; });
    Seconds(0.6f);
    EXPECT_EQ(panel.nameText->text, "Glazelle's Doughnuts");
    EXPECT_EQ(panel.keyCostText->text, "5");
    EXPECT_TRUE(panel.descriptionText->text.starts_with("<line-height=85%>Tap to jump"));
    EXPECT_FLOAT_EQ(panel.difficultySlider->Value(), 0.35f);

    Tap("UnlockShopPanel/Card/Footer/Open");  // no keys yet: the offer stays, and says how to earn them
    Seconds(0.6f);
    EXPECT_TRUE(panel.Host().ActiveSelf());
    EXPECT_EQ(opened, 0);
    DialogPanel& dialog = *manager->GetPanel<DialogPanel>();
    ASSERT_TRUE(dialog.Host().ActiveSelf());
    EXPECT_TRUE(dialog.bodyText->text.starts_with("Finish quests"));
    ASSERT_TRUE(Draw().SavePng("store_need_keys.png"));
    dialog.OnTickPressed();
    Seconds(0.5f);

    // Twelve keys would pay the price of 5 twice, so a second charge could not hide behind an
    // empty purse: one purchase leaves 7, two would leave 2.
    PlayerCurrency::Instance()->AddKeys(12);
    Tap("UnlockShopPanel/Card/Footer/Open");
    Tap("UnlockShopPanel/Card/Footer/Open");  // the second tap of a double tap, while it pops away
    Seconds(0.5f);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(PlayerCurrency::Instance()->Keys.Value(), 7);
    EXPECT_TRUE(StoreSettingsController::Instance()->IsStoreUnlocked(Scenes::Glazelle));
    EXPECT_FALSE(panel.Host().ActiveSelf());

    // The same panel is used for another shop, with the same counter: it has to stay at 1 when the
    // offer is closed.
    panel.ShowUnlockReguest(Scenes::Homewares, [&] { ++opened; });
    Seconds(0.6f);
    Tap("UnlockShopPanel/Card/Footer/Close");
    Seconds(0.5f);
    EXPECT_EQ(opened, 1) << "closed without buying, the building's callback never runs";
    EXPECT_FALSE(StoreSettingsController::Instance()->IsStoreUnlocked(Scenes::Homewares));
    EXPECT_TRUE(Localization::AbsentTerms().empty());
}

TEST_F(StorePanels, Pictures) {
    UnlockShopPanel& unlock = *manager->GetPanel<UnlockShopPanel>();
    // No callback is needed, as this offer is closed without a purchase.
    unlock.ShowUnlockReguest(Scenes::CakeDrop, nullptr);
    Seconds(0.8f);
    ASSERT_TRUE(Draw().SavePng("store_unlock.png"));
    unlock.Close();
    // Lets the first panel leave the screen before the next is shown, so that it is not in the
    // second picture.
    Seconds(0.5f);
    LevelUpPanel& level = *manager->GetPanel<LevelUpPanel>();
    level.InitialiseShow(4, 40, 7, 2, 1);
    Seconds(0.8f);
    ASSERT_TRUE(Draw().SavePng("store_level_up.png"));
    EXPECT_TRUE(Localization::AbsentTerms().empty());
}

TEST_F(StorePanels, CollectorCoinsCountUpFromTheOldBalanceThenGo) {
    PlayerCurrency& currency = *PlayerCurrency::Instance();
    // Sets the old balance directly, without an add that would itself be shown. The add of 3 below
    // must then count from 2 to 5.
    currency.CollectorsCoinsBronze = 2;
    CollectorsCoinPanel& panel = *manager->GetPanel<CollectorsCoinPanel>();
    currency.AddCollectorsCoinsBronze(3);
    // Kept to two frames so that the count is caught near its start; after a longer wait the check
    // for less than 5 would fail.
    RunFrames(2);
    ASSERT_TRUE(panel.Host().ActiveSelf());
    EXPECT_EQ(panel.StartingCoins(), 2);
    EXPECT_EQ(panel.TargetCoins(), 5);
    EXPECT_TRUE(panel.Bronze->ActiveSelf());
    EXPECT_FALSE(panel.Gold->ActiveSelf());
    EXPECT_LT(std::stoi(panel.coinText->text), 5) << "it starts from the old balance";
    Seconds(0.9f);
    EXPECT_EQ(panel.coinText->text, "5");
    ASSERT_TRUE(Draw().SavePng("store_collector_coins.png"));

    currency.AddCollectorsCoinsGold(1);  // another tier while it shows: the coin and the count switch
    RunFrames(2);
    EXPECT_TRUE(panel.Gold->ActiveSelf());
    EXPECT_FALSE(panel.Bronze->ActiveSelf());
    // Covers both the count to the new tier's balance and the panel's closing by itself.
    Seconds(2);
    EXPECT_EQ(panel.coinText->text, "1");
    EXPECT_FALSE(panel.Host().ActiveSelf()) << "it goes by itself";
}

TEST_F(StorePanels, TheLevelBarFillsEmptiesOnALevelAndFillsAgain) {
    // Level 1 asks 10 experience, as does level 2: each half fills half the bar.
    PlayerLevelPanel& panel = *manager->GetPanel<PlayerLevelPanel>();
    const ExperienceBar& bar = *panel.Host().Get<ExperienceBar>();
    levels->AddExperience(5);
    Seconds(2);
    ASSERT_TRUE(panel.Host().ActiveSelf()) << "experience brings the bar";
    // The fill is read from the inner bar's pivot, which runs backwards: 1 is empty, and 5 of 10
    // experience moves it to 0.5.
    EXPECT_NEAR(bar.innerBar->pivot.x, 0.5f, 1e-3f);
    EXPECT_EQ(bar.levelText->text, "1");
    ASSERT_TRUE(Draw().SavePng("store_level_bar.png"));

    levels->AddExperience(5);  // level 2 waits on the level-up panel
    // Stands in for the player's tap on the level-up panel; the bar goes on to the new level after
    // it.
    manager->GetPanel<LevelUpPanel>()->ClaimRewards();
    // The label is checked first, and the bar itself three seconds later, when its emptying has
    // come to rest.
    Seconds(1.25f + 0.6f);
    EXPECT_EQ(bar.levelText->text, "2");
    Seconds(3);
    EXPECT_NEAR(bar.innerBar->pivot.x, 1.f, 1e-3f) << "the new level starts empty";
    levels->AddExperience(5);
    Seconds(2);
    EXPECT_NEAR(bar.innerBar->pivot.x, 0.5f, 1e-3f);
}

TEST_F(StorePanels, APadlockHangsOnALockedShopUntilItIsBought) {
    Object& street = Root("Street");
    // One shop that is open from the start and one that is not, so that both states of the padlock
    // are seen before anything is bought.
    Object& free = scenery::AddStoreLock(street.AddChild("CandyShop"), Scenes::CandyShop, {0, 1, 1});
    Object& locked = scenery::AddStoreLock(street.AddChild("Groverly"), Scenes::Groverly, {0, 1, 1});
    RunFrames(1);
    EXPECT_FALSE(free.Find("Padlock")->ActiveSelf());
    EXPECT_TRUE(locked.Find("Padlock")->ActiveSelf());
    PlayerCurrency::Instance()->AddKeys(20);
    StoreSettingsController::Instance()->PurchaseStore(Scenes::Groverly);
    ASSERT_TRUE(StoreSettingsController::Instance()->IsStoreUnlocked(Scenes::Groverly));
    // Asks for the refresh outright, so the check on the padlock does not rest on the purchase
    // having made one.
    StoreSettingsController::Instance()->UpdateLockStatus();
    EXPECT_FALSE(locked.Find("Padlock")->ActiveSelf());
    Destroy(street);
    // The frame lets the street's removal finish before the status is sent out again. The last
    // call has no expectation after it: getting through it is the test.
    RunFrames(1);
    StoreSettingsController::Instance()->UpdateLockStatus();  // a padlock gone with its street hears nothing
}
