// Tab panels: pages paired with tabs, switched by taps, opened on a chosen page, still during the tutorial.
#include "framework/panels/tab_panel.hpp"
#include "framework/controls/better_button.hpp"
#include "panel_fixture.hpp"

using namespace knickets;

namespace {

// Counts its shows, so a test can tell a page that was chosen again from one that merely stayed
// active.
class GemPage : public TabSubPanel {
public:
    int shows = 0;
    void OnShow() override { ++shows; }
};
class KeyPage : public TabSubPanel {
public:
    int shows = 0;
    void OnShow() override { ++shows; }
};
// Adds nothing of its own, so whatever the tests observe is the behaviour of TabPanel itself.
class StorePanel : public TabPanel {};

class TabPanelTest : public PanelTest {
protected:
    /// A store with a content area holding the pages, and a row of tabs whose buttons are their children.
    StorePanel& MakeStore(int tabCount = 2) {
        engine::Object& host = Box(canvas->Host(), "Store", {0, 0}, {1280, 720}).Host();
        host.SetActive(false);  // built hidden, as in a scene...
        engine::Object& content = Box(host, "Content", {0, 0}, {1280, 500}, false).Host();
        // Gems comes before Keys, and the tests rely on that order: the first page is the default
        // one, tab 0 belongs to Gems and tab 1 to Keys.
        gems = &Box(content, "Gems", {0, 0}, {1000, 400}).Host().Add<GemPage>();
        keys = &Box(content, "Keys", {0, 0}, {1000, 400}).Host().Add<KeyPage>();
        gems->Host().SetActive(false);  // a page shows when it is chosen
        keys->Host().SetActive(false);
        engine::Object& row = Box(host, "Tabs", {0, 300}, {1280, 100}, false).Host();
        for (int i = 0; i < tabCount; ++i) {
            // The tabs stand 400 apart: tab 0 at x -200, tab 1 at 200, tab 2 at 600. TabAt repeats
            // this sum, so the two must change together.
            engine::Object& tabObject =
                Box(row, "Tab" + std::to_string(i), {-200.f + 400.f * i, 0}, {300, 100}, false).Host();
            auto& tab = tabObject.Add<TabPanelTab>();
            tab.activeTab = Box(tabObject, "On", {0, 0}, {10, 10}, false).Host();
            tab.inactiveTab = Box(tabObject, "Off", {0, 0}, {10, 10}, false).Host();
            auto& button = Box(tabObject, "Button", {0, 0}, {300, 100}).Host().Add<BetterButton>();
            button.clickSound = Clip("tab click");
            tab.button = button;
        }
        // The panel is added last, when the pages and the fully wired tabs already stand beneath
        // the host.
        auto& store = host.Add<StorePanel>();
        host.SetActive(true);  // ...and woken before anyone opens it
        Reload();
        return store;
    }
    // The y of 300 is the row's own offset, since each tab sits at 0 within the row. TabAt(1) is
    // therefore the screen point for (200, 300).
    static engine::Vec2 TabAt(int i) { return Screen({-200.f + 400.f * i, 300}); }

    // Both are null until MakeStore has run; the pages themselves belong to their scene objects.
    GemPage* gems = nullptr;
    KeyPage* keys = nullptr;
};

TEST_F(TabPanelTest, OpeningOnAPageSelectsItAtOnceAndShowsItOnce) {
    StorePanel& store = MakeStore();
    ASSERT_EQ(store.subPanels.size(), 2u);
    // Nothing has been opened yet, so the remembered page is simply the first one.
    EXPECT_EQ(store.lastSubPanel.Get(), gems);
    EXPECT_EQ(store.GetPanel<KeyPage>(), keys);

    store.ShowPanel<KeyPage>();
    EXPECT_TRUE(store.isBeingPresented);
    EXPECT_FALSE(store.Host().ActiveSelf()) << "the panel itself appears at the frame end";
    EXPECT_EQ(keys->shows, 1) << "the page is chosen at once";
    EXPECT_TRUE(keys->Host().ActiveSelf());
    EXPECT_FALSE(gems->Host().ActiveSelf());
    RunFrames(1);
    EXPECT_TRUE(keys->Host().ActiveInHierarchy());
    EXPECT_EQ(keys->shows, 1) << "and not shown again when the panel appears";
    EXPECT_TRUE(keys->Tab()->activeTab->ActiveSelf());
    EXPECT_FALSE(gems->Tab()->activeTab->ActiveSelf());
    EXPECT_TRUE(gems->Tab()->inactiveTab->ActiveSelf());

    store.Close();
    RunFrames(2);
    store.Show();
    // Show names no page, so the panel has to fall back on the remembered one, which is now Keys
    // instead of the default Gems.
    RunFrames(1);
    EXPECT_TRUE(keys->Host().ActiveInHierarchy()) << "it opens on the page seen last";
    EXPECT_EQ(keys->shows, 1) << "a page left open gets no second show";
}

TEST_F(TabPanelTest, TappingATabSwitchesPagesExceptDuringTheTutorial) {
    StorePanel& store = MakeStore();
    store.Show();
    RunFrames(1);
    EXPECT_TRUE(gems->Host().ActiveInHierarchy());
    // Unlike a reopening, the first plain Show does count as a show for the default page.
    EXPECT_EQ(gems->shows, 1);

    Tap(TabAt(0));
    EXPECT_EQ(gems->shows, 1) << "the tab of the page on show does nothing";
    Tap(TabAt(1));
    EXPECT_TRUE(keys->Host().ActiveInHierarchy());
    EXPECT_FALSE(gems->Host().ActiveInHierarchy());
    EXPECT_EQ(keys->shows, 1);
    // Both taps are heard, including the one on the tab whose page was already open.
    EXPECT_EQ(CountHeard("tab click"), 2);

    tutorialActive = true;
    int heardClicks = 0;
    // This listener sits on the button directly, beside the tab's own handling, which separates
    // "the button was pressed" from "the page changed".
    gems->Tab()->Button()->OnClickHandler().Add([&] { ++heardClicks; });
    Tap(TabAt(0));
    EXPECT_EQ(heardClicks, 1) << "the button's own listeners still run";
    EXPECT_TRUE(keys->Host().ActiveInHierarchy()) << "but the page does not change";
    EXPECT_EQ(CountHeard("tab click"), 2) << "and no click is heard";
}

TEST_F(TabPanelTest, PagesAndTabsMustPair) {
    // Three tabs face two pages. The fault is raised while the store is being built, so it has to
    // be announced before MakeStore.
    ExpectFaults(1);
    MakeStore(3);
    EXPECT_TRUE(engine::Faults::Last().find("Number of TabSubPanels does not match number of TabPanelTabs") !=
                std::string::npos);
}

}  // namespace
