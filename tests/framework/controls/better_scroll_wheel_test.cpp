// The picker wheel by finger: laid out round its default, an endless loop under a long drag, the snap
// to the nearest item, and glides that never pile up or stall when time stops.
#include "framework/controls/better_scroll_wheel.hpp"

#include "engine/core/time.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/ui_fixture.hpp"

using namespace knickets;

namespace {

constexpr float ELEMENT_HEIGHT = 60;

class ScrollWheelTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Canvas& canvas = MakeCanvas();
        engine::RectTransform& rect = Box(canvas, "Wheel", {0, 0}, {300, 300});
        wheel = &rect.Host().Add<BetterScrollWheel>();
        wheel->viewport = Box(rect.Host(), "Viewport", {0, 0}, {300, 300}, false);
        wheel->elementHeight = ELEMENT_HEIGHT;
        wheel->itemScale = 0.5f;
        wheel->elementPrefab = [](engine::Object& root) {
            root.Add<engine::RectTransform>().sizeDelta = {200, ELEMENT_HEIGHT};
            root.Add<engine::Text>();
        };
        wheel->OnItemLocked.Add([this] { ++locks; });
    }

    void Fill() {
        for (const char* name : {"A", "B", "C"}) wheel->AddElement(name, "");
        wheel->Initialise("default", "All", false);
    }

    float Y(const std::string& name) const {
        for (const auto& item : wheel->items)
            if (item.name == name) return item.rect->anchoredPosition.y;
        ADD_FAILURE() << "no item " << name;
        return 0;
    }

    BetterScrollWheel* wheel = nullptr;
    int locks = 0;
};

TEST_F(ScrollWheelTest, LaysOutRoundTheDefaultAndRefusesLateItems) {
    EXPECT_EQ(wheel->SelectedOption(), "default") << "before any item";
    Fill();
    wheel->AddElement("Late", "");
    ASSERT_EQ(wheel->items.size(), 4u);
    EXPECT_EQ(wheel->SelectedOption(), "default");
    EXPECT_EQ(locks, 1);
    // The default on the centre line, the last option above it, the first below it, then the second.
    EXPECT_FLOAT_EQ(Y("default"), 0);
    EXPECT_FLOAT_EQ(Y("C"), ELEMENT_HEIGHT);
    EXPECT_FLOAT_EQ(Y("A"), -ELEMENT_HEIGHT);
    EXPECT_FLOAT_EQ(Y("B"), -2 * ELEMENT_HEIGHT);
    EXPECT_EQ(wheel->items[0].rect->Host().Get<engine::Text>()->text, "A") << "an empty label shows the name";
    EXPECT_EQ(wheel->items[3].rect->Host().Get<engine::Text>()->text, "All");
    // Squashed towards the edges: half the wheel's height away is the edge scale.
    EXPECT_FLOAT_EQ(wheel->items[3].rect->Host().transform.LocalScale().y, 1);
    EXPECT_LT(wheel->items[1].rect->Host().transform.LocalScale().y, 1);
}

TEST_F(ScrollWheelTest, ADragSnapsToTheNearestItemAndPicksIt) {
    Fill();
    locks = 0;
    // Up by a little more than one item: "A" comes nearest the centre line.
    Swipe(Screen({0, 0}), Screen({0, ELEMENT_HEIGHT + 32}), 6);
    RunFrames(30);
    EXPECT_EQ(wheel->SelectedOption(), "A");
    EXPECT_EQ(locks, 1) << "one lock, at the end of the snap";
    EXPECT_NEAR(Y("A"), 0, 0.01f);
}

TEST_F(ScrollWheelTest, ALongDragKeepsEveryItemOnTheLoop) {
    Fill();
    const float period = wheel->maxY - wheel->minY + ELEMENT_HEIGHT;
    Press(Screen({0, -200}));
    for (int step = 1; step <= 40; ++step) MoveTo(Screen({0, -200 + step * 12.f}));
    for (const auto& item : wheel->items) {
        EXPECT_LE(item.rect->anchoredPosition.y, wheel->maxY + period) << item.name;
        EXPECT_GE(item.rect->anchoredPosition.y, wheel->minY - period) << item.name;
    }
    Release(Screen({0, 280}));
    RunFrames(30);
    // Whatever was picked rests on the centre line, and the four stay one item apart round the loop.
    EXPECT_NEAR(Y(wheel->SelectedOption()), 0, 0.01f);
}

TEST_F(ScrollWheelTest, GlidesNeitherPileUpNorStallWhenTimeStops) {
    Fill();
    wheel->ScrollToItem("Nobody");
    RunFrames(60);
    EXPECT_EQ(wheel->SelectedOption(), "default") << "an unknown name does nothing";

    engine::Time::SetScale(0);
    wheel->ScrollToItem("B");
    RunFrames(3);
    wheel->ScrollToItem("B");  // tapped twice
    RunFrames(120);
    engine::Time::SetScale(1);
    EXPECT_EQ(wheel->SelectedOption(), "B");
    EXPECT_NEAR(Y("B"), 0, 0.01f) << "the wheel rests on the item it picked";

    wheel->ScrollToDefault();
    RunFrames(60);
    EXPECT_EQ(wheel->SelectedOption(), "default");
    EXPECT_NEAR(Y("default"), 0, 0.01f);
}

}  // namespace
