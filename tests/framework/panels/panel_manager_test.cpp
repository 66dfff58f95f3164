// Panels shown and hidden through the manager, over real frames: the deferral, the stack of normal
// screens, pop-ups, the time scale, the back key and reloads.
#include "engine/core/time.hpp"
#include "framework/panels/black_background_panel.hpp"
#include "framework/panels/world_scroll_lock.hpp"
#include "panel_fixture.hpp"

using namespace knickets;
using engine::Time;

namespace {

// These three types add nothing; they exist because the manager looks panels up by type, and each
// test needs kinds it can tell apart.
class ShopPanel : public NotedPanel {};
class PausePanel : public NotedPanel {};
class NoticePanel : public NotedPanel {};

class PanelManagerTest : public PanelTest {};

TEST_F(PanelManagerTest, AShowAppearsAtTheFrameEndAndAHideFinishesAFrameLater) {
    auto& shop = MakePanel<ShopPanel>("Shop");
    Reload();
    EXPECT_FALSE(shop.Host().ActiveSelf()) << "a reload puts every panel away";

    // A show marks the panel as presented at once but switches its object on only when the frame
    // ends, so the two states differ in between.
    shop.Show();
    EXPECT_FALSE(shop.Host().ActiveSelf()) << "not before the frame ends";
    EXPECT_TRUE(shop.isBeingPresented);
    RunFrames(1);
    EXPECT_TRUE(shop.Host().ActiveSelf());
    EXPECT_EQ(shop.shows, 1);
    EXPECT_EQ(sounds, std::vector<std::string>{"Shop in"});

    shop.Show();
    RunFrames(2);
    EXPECT_EQ(shop.shows, 1) << "showing a presented panel changes nothing";
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"Shop"});
    EXPECT_EQ(sounds.size(), 1u);

    // Here the order is the reverse of a show: the object goes off at once, while the presented
    // flag, the hook and the place in the list wait for the next frame.
    shop.Hide(true);
    EXPECT_FALSE(shop.Host().ActiveSelf()) << "without an animation it goes at once";
    EXPECT_TRUE(shop.isBeingPresented) << "but its hide completes a frame later";
    EXPECT_EQ(shop.hides, 0);
    RunFrames(1);
    EXPECT_FALSE(shop.isBeingPresented);
    EXPECT_EQ(shop.hides, 1);
    EXPECT_TRUE(ListedNames().empty());
    EXPECT_TRUE(Heard("Shop out"));

    sounds.clear();
    // The hide comes before the pending show has been carried out, so it cancels it: no sound, no
    // hook, and the counts stay at 1.
    shop.Show();
    shop.Hide(true);
    RunFrames(3);
    EXPECT_FALSE(shop.Host().ActiveSelf()) << "shown and hidden in one frame, it never appears";
    EXPECT_EQ(shop.shows, 1);
    EXPECT_EQ(shop.hides, 1) << "nor does it finish a hide it never started";
    EXPECT_TRUE(sounds.empty());

    // The last call decides. The hide withdraws the first show and the third call asks anew, so
    // shows goes from 1 to 2 and not to 3.
    shop.Show();
    shop.Hide(true);
    shop.Show();
    RunFrames(1);
    EXPECT_EQ(shop.shows, 2) << "shown again in the same frame, it appears once";
    EXPECT_EQ(CountHeard("Shop in"), 1);
}

TEST_F(PanelManagerTest, ANormalPanelOverAnotherHidesItAndClosingItBringsItBack) {
    auto& shop = MakePanel<ShopPanel>("Shop");
    auto& notice = MakePanel<NoticePanel>("Notice");
    // Only the notice is animated, so the shop below vanishes at once while the notice takes a
    // quarter of a second to go.
    Animate(notice, 0.25f);
    Reload();
    shop.Show();
    RunFrames(1);
    notice.Show();
    // The shop keeps its place in the list though it is off; that entry is what lets it come back
    // when the notice closes.
    EXPECT_FALSE(shop.Host().ActiveSelf()) << "the screen below hides";
    EXPECT_TRUE(Heard("Shop out"));
    EXPECT_EQ((ListedNames()), (std::vector<std::string>{"Shop", "Notice"})) << "and stays listed";
    RunFrames(2);
    EXPECT_TRUE(notice.Host().ActiveSelf());

    // Cleared so that the journal and the sounds hold only what closing the notice causes.
    journal.clear();
    sounds.clear();
    notice.Close();
    RunFrames(5);
    EXPECT_TRUE(notice.Host().ActiveSelf()) << "its hide animation is still playing";
    EXPECT_FALSE(shop.Host().ActiveSelf());
    // The notice left the list as soon as it was closed, and a show during its hide is dropped,
    // not queued, so it ends up hidden.
    notice.Show();
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"Shop"}) << "no show while it hides";
    RunFrames(15);
    EXPECT_FALSE(notice.Host().ActiveSelf());
    EXPECT_TRUE(shop.Host().ActiveSelf());
    // The order matters: the notice finishes its hide before the shop's hook runs, so the two are
    // never both presented to the player.
    EXPECT_EQ((journal), (std::vector<std::string>{"Notice hidden", "Shop shown"}));
    EXPECT_EQ((sounds), (std::vector<std::string>{"Notice out", "Shop in"}));
    EXPECT_EQ(shop.shows, 2);
}

TEST_F(PanelManagerTest, AModalLiesOverTheStackAndNeverStopsTime) {
    auto& shop = MakePanel<ShopPanel>("Shop");
    auto& pause = MakePanel<PausePanel>("Pause");
    auto& notice = MakePanel<NoticePanel>("Notice", PanelShowType::Modal);
    // Both panels carry the pause flag, so any difference in the time scale comes from their show
    // type.
    pause.PauseTime = true;
    notice.PauseTime = true;
    Reload();

    shop.Show();
    notice.Show();
    RunFrames(1);
    EXPECT_TRUE(shop.Host().ActiveSelf()) << "a modal hides nothing";
    EXPECT_EQ(Time::Scale(), 1) << "its pause flag is ignored";
    notice.Close();
    RunFrames(3);
    EXPECT_EQ(shop.shows, 1) << "and its hiding brings nothing back";

    pause.Show();
    // The scale changes within the call to Show, before the panel itself has appeared at the
    // frame's end.
    EXPECT_EQ(Time::Scale(), 0) << "the top normal panel pauses";
    notice.Show();
    RunFrames(1);
    EXPECT_EQ(Time::Scale(), 0);
    // The active panel is the top one of any kind, while the active normal panel looks past the
    // modal lying over it.
    EXPECT_EQ(manager->GetActivePanel(), &notice);
    EXPECT_EQ(manager->GetActiveNormalPanel(), &pause);
    // The closed panel is not the topmost one. The scale is worked out again at once from what
    // remains: the shop, which doesn't pause, and a modal whose flag is ignored.
    pause.Close();
    EXPECT_EQ(Time::Scale(), 1) << "time goes on with the pausing panel gone, the modal still up";
    RunFrames(2);
    EXPECT_TRUE(shop.Host().ActiveSelf()) << "the screen below is back";
    EXPECT_TRUE(notice.Host().ActiveSelf());
}

TEST_F(PanelManagerTest, AlwaysShowAndEnabledButHiddenPanelsKeepTheirObjects) {
    auto& hud = MakePanel<ShopPanel>("Hud", PanelShowType::AlwaysShow);
    auto& map = MakePanel<NoticePanel>("Map", PanelShowType::EnabledButHidden);
    // Normally the lock follows the panel being up, so the reload that shows this permanent panel
    // also takes the lock.
    hud.lockWorldScroll = true;
    Reload();
    RunFrames(1);
    EXPECT_TRUE(hud.Host().ActiveSelf()) << "a reload shows a permanent panel";
    EXPECT_TRUE(map.Host().ActiveSelf()) << "and switches on one that hides in place";
    EXPECT_FALSE(map.isBeingPresented);
    EXPECT_TRUE(WorldScrollLock::Locked());

    // The hide has one lasting effect, on the scroll lock; the object stays on and the panel stays
    // in the list.
    hud.Hide(true);
    RunFrames(2);
    EXPECT_FALSE(WorldScrollLock::Locked()) << "any hide frees the world camera";
    EXPECT_TRUE(hud.Host().ActiveSelf()) << "but a permanent panel stays";
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"Hud"});

    // For this type, presented is a matter of the flag and the hooks only, so tests and callers
    // can't judge it by whether its object is active.
    map.Show();
    RunFrames(1);
    map.Close();
    RunFrames(2);
    EXPECT_TRUE(map.Host().ActiveSelf()) << "its object stays on";
    EXPECT_FALSE(map.isBeingPresented);
    EXPECT_EQ(map.hides, 1);
}

TEST_F(PanelManagerTest, HideThenDoRunsOnceAfterTheReshowIsScheduledAndBeforeOnHide) {
    auto& shop = MakePanel<ShopPanel>("Shop");
    auto& notice = MakePanel<NoticePanel>("Notice");
    Reload();
    shop.Show();
    RunFrames(1);
    notice.Show();
    RunFrames(1);
    journal.clear();
    int runs = 0;
    // The action is moved out of the panel before it is called, so it may set a new one without
    // having it wiped or run twice.
    notice.HideThenDo([&] {
        ++runs;
        journal.push_back("action");
        EXPECT_FALSE(notice.hideAction) << "taken out before it runs";
    });
    EXPECT_EQ(runs, 0);
    RunFrames(1);
    // The shop's return is already scheduled at this point but has not been carried out, so it is
    // missing from the journal until the next frame.
    EXPECT_EQ((journal), (std::vector<std::string>{"action", "Notice hidden"}));
    RunFrames(1);
    EXPECT_EQ(journal.back(), "Shop shown") << "the screen below, shown at that frame's end, appears at the next";
    // A full second round of showing and closing proves that the action was used up by the first
    // hide.
    notice.Show();
    RunFrames(1);
    notice.Close();
    RunFrames(2);
    EXPECT_EQ(runs, 1) << "a later hide does not run it again";

    notice.Show();
    RunFrames(1);
    auto owner = std::make_unique<engine::Tracked>();
    // This form ties the action to an owner. The owner is destroyed before the hide completes, so
    // the action, which might use it, is skipped and the count stays at 1.
    notice.HideThenDo(*owner, [&] { ++runs; });
    owner.reset();
    RunFrames(2);
    EXPECT_EQ(runs, 1) << "an action whose owner is gone is dropped";
}

TEST_F(PanelManagerTest, TheBackKeyClosesTheLastListedPanelUnlessAGuardRefuses) {
    auto& shop = MakePanel<ShopPanel>("Shop");
    auto& pause = MakePanel<PausePanel>("Pause");
    auto& banner = MakePanel<NoticePanel>("Banner", PanelShowType::Modal);
    // A panel that ignores the back key is left out of the list, so the key passes it by and
    // reaches the panel below.
    banner.SetIgnoreBackButton(true);
    Reload();
    PressBack();  // nothing listed: nothing happens

    shop.Show();
    pause.Show();
    banner.Show();
    RunFrames(1);
    EXPECT_EQ((ListedNames()), (std::vector<std::string>{"Shop", "Pause"})) << "the banner is never listed";

    // The guard is given the panel about to close and returns true to refuse. It is kept under a
    // name, which must be used to remove it, or it would go on refusing for later tests.
    PanelManager::SetBackKeyGuard("reveal", [&](const Panel& last) { return &last == &pause; });
    PressBack();
    EXPECT_TRUE(pause.isBeingPresented) << "the guard keeps the pause panel up";
    PanelManager::RemoveBackKeyGuard("reveal");

    // With the guard gone the same press closes the pause panel, and the shop below comes back.
    PressBack();
    RunFrames(1);
    EXPECT_FALSE(pause.isBeingPresented);
    EXPECT_TRUE(shop.Host().ActiveSelf());
    EXPECT_TRUE(banner.Host().ActiveSelf()) << "the banner did not hear it";
    PressBack();
    RunFrames(1);
    EXPECT_FALSE(shop.isBeingPresented);
    EXPECT_TRUE(banner.isBeingPresented);
}

TEST_F(PanelManagerTest, TheBackKeyGoesToThePanelDrawnOnTopThoughAnotherWasShownLater) {
    auto& bubble = MakePanel<NoticePanel>("Bubble", PanelShowType::Modal);
    auto& hud = MakePanel<ShopPanel>("Hud");
    // The orders are set directly, before the reload. The bubble draws at 90 over the screen at
    // 10, though the list ends with Hud.
    bubble.drawOrder = 90;
    hud.drawOrder = 10;
    Reload();
    bubble.Show();
    hud.Show();
    RunFrames(1);
    EXPECT_EQ((ListedNames()), (std::vector<std::string>{"Bubble", "Hud"}));
    // Going by the list alone would close Hud, the last one shown; the higher draw order must win
    // instead.
    PressBack();
    RunFrames(1);
    EXPECT_FALSE(bubble.isBeingPresented) << "the bubble on top heard it";
    EXPECT_TRUE(hud.isBeingPresented) << "not the screen under it, shown after it";
}

TEST_F(PanelManagerTest, PanelsAreFoundByKindAndMissingOnesAreReported) {
    // The manager searches its loaded panels only, and that collection is filled by a reload.
    EXPECT_EQ(manager->GetPanel<ShopPanel>(), nullptr) << "nothing before the first reload";
    auto& shop = MakePanel<ShopPanel>("Shop");
    engine::Object& place = Root("StreetCanvas");
    // This panel stands under another root and not under the master canvas, so it has to be found
    // by searching the scenes.
    auto& pause = MakePanel<PausePanel>("Pause", PanelShowType::Normal, &place);
    Reload();
    EXPECT_EQ(manager->GetPanel<ShopPanel>(), &shop);
    EXPECT_EQ(manager->GetPanel<PausePanel>(), &pause) << "panels of the scenes are found too";
    // Both panels derive from NotedPanel, so a base type matches either; the one under the master
    // canvas is found first.
    EXPECT_EQ(manager->GetPanel<NotedPanel>(), &shop) << "the first in the order found";
    EXPECT_EQ(manager->loadedPanels.size(), 2u) << "ours are not counted again with the surviving scene";

    // No panel of this type was made. Both calls must leave a line in the log and return without
    // failing.
    manager->ShowPanel<BlackBackgroundPanel>();
    manager->HidePanel<BlackBackgroundPanel>();
    EXPECT_TRUE(LoggedLine("null on ShowPanel"));
    EXPECT_TRUE(LoggedLine("null on HidePanel"));

    manager->ShowPanel<ShopPanel>();
    RunFrames(1);
    EXPECT_TRUE(shop.Host().ActiveSelf());
    manager->HidePanel<ShopPanel>();
    RunFrames(1);
    EXPECT_FALSE(shop.isBeingPresented);

    // Sixty frames pass with the scale at 0 and the half-second delay doesn't shrink at all.
    Time::SetScale(0);
    manager->ShowPanelDelayed<PausePanel>(0.5f);
    RunFrames(60);
    EXPECT_FALSE(pause.isBeingPresented) << "the delay is game time";
    Time::SetScale(1);
    // Once time runs again, 31 frames are enough for the half second to pass and for the panel to
    // appear at a frame's end.
    RunFrames(31);
    EXPECT_TRUE(pause.Host().ActiveSelf());
}

TEST_F(PanelManagerTest, AReloadForgetsTheListAndLiftsTheInterfaceLock) {
    auto& shop = MakePanel<ShopPanel>("Shop");
    auto& backdrop = MakePanel<BlackBackgroundPanel>("Backdrop", PanelShowType::Modal);
    Reload();
    shop.Show();
    RunFrames(1);
    lock.locked = true;
    // A lock left on from before would block the newly loaded panels, so a reload lifts it. It
    // also empties the list and resets the presented flag without waiting for a frame.
    Reload();
    EXPECT_FALSE(lock.locked);
    EXPECT_TRUE(ListedNames().empty());
    EXPECT_FALSE(shop.Host().ActiveSelf());
    EXPECT_FALSE(shop.isBeingPresented);

    lock.locked = true;
    // The second lock is lifted by the show of the backdrop alone, with no reload in between.
    backdrop.Show();
    RunFrames(1);
    EXPECT_FALSE(lock.locked) << "the backdrop frees the dialog in front of it";
}

TEST_F(PanelManagerTest, AHideStateWithoutAPanelCompletesNothing) {
    auto& notice = MakePanel<NoticePanel>("Notice");
    engine::Animator& animator = Animate(notice, 0.1f);
    Reload();
    notice.Show();
    RunFrames(2);
    // The animation ends well within the ten frames, and the hook must have run once, not once for
    // each frame spent in the finished state.
    notice.Hide(true);
    RunFrames(10);
    EXPECT_EQ(notice.hides, 1) << "a hide animation completes the hide once";

    engine::Object& stray = Root("Stray");
    auto& strayAnimator = stray.Add<engine::Animator>();
    // The stray object shares the notice's controller, and with it the behaviour that completes a
    // hide, but it has no panel of its own. The behaviour must cope with that and must not touch
    // the notice.
    strayAnimator.controller = animator.controller;
    strayAnimator.SetTrigger("Hide");
    ExpectFaults(0);
    RunFrames(10);
    EXPECT_EQ(notice.hides, 1);
}

}  // namespace

namespace {

TEST_F(PanelManagerTest, AHidePlayedOutCompletesOnceEvenWhenThePanelLingersInIt) {
    auto& map = MakePanel<NoticePanel>("Map", PanelShowType::EnabledButHidden);
    Animate(map, 0.1f);  // its hide state never leads anywhere
    Reload();
    map.Show();
    RunFrames(1);
    // The object stays on for this type, so the animator keeps running in its finished hide state
    // for most of these 30 frames; the hide may still complete only once.
    map.Close();
    RunFrames(30);
    EXPECT_EQ(map.hides, 1);
    // The animator may still be in the hide state when the panel is shown again, so a completion
    // that fired again would close it at once.
    map.Show();
    RunFrames(10);
    EXPECT_TRUE(map.isBeingPresented) << "a later show is not undone by the old hide";
}

TEST_F(PanelManagerTest, PanelsOfASceneThatWentWithoutAReloadAreForgotten) {
    engine::Object& street = Root("StreetCanvas");
    // The shop hangs under the street's root, so it goes with the scene, while the manager on the
    // master canvas survives the load.
    auto& shop = MakePanel<ShopPanel>("Shop", PanelShowType::Normal, &street);
    Reload();
    shop.Show();
    RunFrames(1);
    // Registered scenes outlast a single test, so the name is added only if it isn't there yet.
    // The scene itself stays empty.
    if (!engine::SceneManager::Exists("Elsewhere")) engine::SceneManager::Register("Elsewhere", [](engine::Scene&) {});
    engine::SceneManager::Load("Elsewhere");
    RunFrames(1);
    // No reload has run since the scene changed, so the manager has to notice by itself that its
    // entries point at destroyed panels.
    EXPECT_EQ(manager->GetPanel<ShopPanel>(), nullptr);
    EXPECT_EQ(manager->GetActivePanel(), nullptr);
    // The back key goes through the same list, so a press must find nothing to close and leave the
    // time scale at 1.
    PressBack();
    EXPECT_EQ(engine::Time::Scale(), 1);
}

}  // namespace
