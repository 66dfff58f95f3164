// A list in a window: dragged, flung, pulled past its ends and set from code.
#include "engine/ui/scroll_rect.hpp"

#include <gtest/gtest.h>

#include "engine/ui/scrollbar.hpp"
#include "ui_fixture.hpp"

using namespace engine;

/// A list entry that clicks, and hands any drag to the list it sits in, cancelling its press.
class ListButton : public Component,
                   public PointerDownHandler,
                   public PointerClickHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    int clicks = 0;
    // True from a press until its click is counted or its drag is handed on; a click that finds it
    // false is not counted.
    bool pressed = false;
    void OnPointerDown(PointerEvent&) override { pressed = true; }
    void OnPointerClick(PointerEvent&) override {
        if (pressed) ++clicks;
        pressed = false;
    }
    void OnBeginDrag(PointerEvent& e) override {
        // The press is given up just when PassUp reports that the drag was handed on. Otherwise it
        // stands, and a click that follows still counts.
        if (events::PassUp<BeginDragHandler>(Host(), e)) pressed = false;
    }
    void OnDrag(PointerEvent& e) override { events::PassUp<DragHandler>(Host(), e); }
    void OnEndDrag(PointerEvent& e) override { events::PassUp<EndDragHandler>(Host(), e); }
};

// Puts one vertical list in a window at the screen's centre. The y of the content's
// anchoredPosition is how far the list has scrolled: 0 at its top, 1200 - 400 = 800 at its end.
// Normalized positions run the other way, from 1 at the top to 0 at the end.
class ScrollView : public UiTest {
protected:
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;

    /// A 400 unit window on a 1200 unit column that starts at its top.
    void SetUp() override {
        UiTest::SetUp();
        Canvas& canvas = MakeCanvas();
        RectTransform& window = Box(canvas, "Scroll", {0, 0}, {400, 400});
        window.Host().Add<RectMask>();
        scroll = &window.Host().Add<ScrollRect>();
        scroll->horizontal = false;
        content = &Column(window, "Content", 1200);
        scroll->content = *content;
        RunFrames(1);
    }
    static RectTransform& Column(RectTransform& window, const std::string& name, float height) {
        RectTransform& column = Box(window.Host(), name, {0, 0}, {0, height}, false);
        // Anchored along the window's top edge with the pivot at the column's own top, so a width
        // delta of 0 means the window's width and a growing y moves the column up. Box has already
        // applied the rect with other anchors, hence the second Apply.
        column.SetAnchors({0, 1}, {1, 1});
        column.pivot = {0.5f, 1};
        column.Apply();
        return column;
    }
    float Y() const { return content->anchoredPosition.y; }
    /// Runs frames until the list is still; returns the furthest it got.
    float Settle(int frames = 600) {
        // The largest y is what counts, so an overshoot past the top, where y drops below 0, does
        // not show in the result. The loop runs its full number of frames even if the list rests
        // sooner.
        float furthest = Y();
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            furthest = std::max(furthest, Y());
        }
        return furthest;
    }
};

TEST_F(ScrollView, AFlingGlidesOnAndComesToRestInsideTheList) {
    // Five steps of 40: the first passes the drag threshold of 10, the other four carry the list
    // 160.
    Swipe(Screen({0, -100}), Screen({0, 100}), 5);
    const float released = Y();
    // The list follows the finger from where the drag was recognised (40 units in), then glides a frame.
    EXPECT_GT(released, 160);
    EXPECT_LT(released, 200);
    EXPECT_GT(scroll->Velocity().y, 1000) << "40 units a frame is 2400 a second";
    Settle();
    EXPECT_GT(Y(), released + 100) << "it glides on after the finger lifts";
    EXPECT_LE(Y(), 800.01f);
    // An exact comparison: a velocity that merely decayed towards zero would fail here.
    EXPECT_EQ(scroll->Velocity(), (Vec2{0}));
    const float rest = Y();
    RunFrames(30);
    EXPECT_EQ(Y(), rest);
}

TEST_F(ScrollView, PastTheEndItStretchesThenSpringsBackExactly) {
    // At 60 frames a second this is about 333 units a frame, enough to cross the whole range of
    // 800 in a few frames and run past it.
    scroll->SetVelocity({0, 20000});
    const float furthest = Settle();
    EXPECT_GT(furthest, 800) << "elastic: it may overshoot";
    EXPECT_NEAR(Y(), 800, 0.5f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-3f) << "at the bottom end";

    // Pulled down at the top, it moves less than the finger and returns.
    scroll->SetVerticalNormalizedPosition(1);
    Press(Screen({0, 100}));
    // Ten steps of 20 take the finger down 200. A list that followed freely would reach about
    // -180, so the limit of -150 below tells resistance from plain dragging.
    for (int i = 1; i <= 10; ++i) MoveTo(Screen({0, 100 - 20.f * i}));
    EXPECT_LT(Y(), 0);
    EXPECT_GT(Y(), -200 + 50) << "the rubber band resists";
    Release(Screen({0, -100}));
    Settle();
    EXPECT_NEAR(Y(), 0, 0.5f);
}

TEST_F(ScrollView, ClampedNeverPassesAnEnd) {
    scroll->movementType = ScrollRect::Movement::Clamped;
    scroll->SetVelocity({0, 20000});
    // Checks the furthest point as well as the resting one, so a list that overshot for a frame
    // and came back would fail.
    EXPECT_LE(Settle(), 800.01f);
    EXPECT_NEAR(Y(), 800, 1e-3f);
    scroll->SetEnabled(false);
    // Pulls down from the end, the direction in which an enabled view would have room to move.
    Swipe(Screen({0, 100}), Screen({0, -100}), 5);
    EXPECT_NEAR(Y(), 800, 1e-3f) << "a disabled view does not scroll";
}

TEST_F(ScrollView, NormalizedPositionAndSwappedContent) {
    // The range is 800 and 1 is the top, so 0.25 gives (1 - 0.25) * 800 = 600.
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(Y(), 600, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-5f);
    EXPECT_EQ(scroll->ViewBounds(), (engine::Rect{-200, -200, 400, 400}));
    EXPECT_NEAR(scroll->ContentBounds().y, 200 + 600 - 1200, 1e-3f) << "in the window's space, y up";
    RunFrames(5);
    EXPECT_NEAR(Y(), 600, 1e-3f) << "set from code, it stays";

    RectTransform& shorter = Column(*scroll->Host().Get<RectTransform>(), "Shorter", 600);
    content->Host().SetActive(false);
    scroll->SetContent(shorter);
    // Y() reads the fixture's pointer, so it has to follow the swap. The shorter list has a range
    // of 600 - 400 = 200.
    content = &shorter;
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Y(), 200, 1e-3f);
    scroll->inertia = false;
    // Each step is 10, exactly the threshold, so reaching it is enough to start the drag. The
    // other four steps move the list to 200 - 40 = 160, and with inertia off nothing is added
    // after release.
    Swipe(Screen({0, 100}), Screen({0, 50}), 5);
    Settle();
    EXPECT_NEAR(Y(), 160, 1e-3f) << "the new content is the one dragged, from the first step on";
}

TEST_F(ScrollView, TheWheelScrollsWhatIsUnderThePointer) {
    // Moves the pointer over the window without a press, so the wheel has a target and no drag
    // begins.
    Input::FingerMove(0, Screen({0, 0}));
    Input::Wheel({0, -2});
    RunFrames(1);
    EXPECT_NEAR(Y(), 2 * ScrollRect::SCROLL_NOTCH_UNITS, 1e-3f) << "turning down shows what is below";
}

TEST_F(ScrollView, ScrollbarShowsAndMovesThePosition) {
    RectTransform& area = Box(scroll->Host(), "Bar", {190, 0}, {20, 400}, false);
    RectTransform& handle = Box(area.Host(), "Handle", {0, 0}, {0, 0});
    handle.Stretch();
    auto& bar = area.Host().Add<Scrollbar>();
    bar.handleRect = handle;
    scroll->verticalScrollbar = bar;
    Object& host = scroll->Host();
    // Scrollbars are listened to from the start; a fresh view picks this one up.
    auto& fresh = host.Add<ScrollRect>();
    // Both views hold the same content and bar; the first is switched off so that the fresh one is
    // what drives them.
    scroll->SetEnabled(false);
    fresh.horizontal = false;
    fresh.content = *content;
    fresh.verticalScrollbar = bar;
    RunFrames(2);
    EXPECT_NEAR(bar.Size(), 400.f / 1200, 1e-4f);
    EXPECT_NEAR(bar.Value(), 1, 1e-4f) << "at the top";
    bar.SetValue(0);
    EXPECT_NEAR(Y(), 800, 1e-3f);
    Vec3 corners[4];
    handle.WorldCorners(corners);
    // In screen units the bar's bottom is 360 - 200 = 160. Corner 1 is the upper one, so the
    // difference below is the handle's height, a third of 400.
    EXPECT_NEAR(corners[0].y, 160, 1e-3f) << "the handle sits at the bottom of the bar";
    EXPECT_NEAR(corners[1].y - corners[0].y, 400.f / 3, 1e-3f);
}

TEST_F(ScrollView, ButtonsInTheListClickOnATapAndScrollOnASwipe) {
    RectTransform& row = Box(content->Host(), "Row", {0, -100}, {400, 100});
    // Hangs the row's centre 100 below the list's top, which puts it under the screen point (0,
    // 100) used below.
    row.SetAnchors({0.5f, 1}, {0.5f, 1});
    row.Apply();
    auto& button = row.Host().Add<ListButton>();
    RunFrames(1);
    Tap(Screen({0, 100}));
    EXPECT_EQ(button.clicks, 1);
    Swipe(Screen({0, 100}), Screen({0, 180}), 4);
    EXPECT_EQ(button.clicks, 1) << "a swipe that starts on a button does not click it";
    EXPECT_GT(Y(), 40) << "the list moved under the finger";
}
