// Which element hears a finger, and in what order.
#include "engine/ui/event_system.hpp"

#include <gtest/gtest.h>

#include "engine/ui/mask.hpp"
#include "engine/ui/pointer_event_relay.hpp"
#include "engine/ui/rect_geometry.hpp"
#include "engine/ui/touch_catcher.hpp"
#include "ui_fixture.hpp"

using namespace engine;

/// Writes every pointer event it hears into a journal, as "name.event".
class EventJournal : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public DropHandler {
public:
    // Keeps a reference, not a copy, so the vector must outlive the component. Several journals
    // may share one vector, which then holds their events in the order they came.
    explicit EventJournal(std::vector<std::string>& journal) : journal_(journal) {}
    void OnPointerDown(PointerEvent&) override { Note("down"); }
    void OnPointerUp(PointerEvent&) override { Note("up"); }
    void OnPointerClick(PointerEvent&) override { Note("click"); }
    void OnPointerEnter(PointerEvent&) override { Note("enter"); }
    void OnPointerExit(PointerEvent&) override { Note("exit"); }
    void OnBeginDrag(PointerEvent&) override { Note("begin-drag"); }
    void OnDrag(PointerEvent&) override { Note("drag"); }
    void OnEndDrag(PointerEvent&) override { Note("end-drag"); }
    void OnDrop(PointerEvent&) override { Note("drop"); }

private:
    void Note(const char* what) { journal_.push_back(Host().name + "." + what); }
    std::vector<std::string>& journal_;
};

/// Only clicks: a plain button.
class ClickCounter : public Component, public PointerClickHandler {
public:
    int clicks = 0;
    // With no other handler on this class, presses and drags that land here go on to a parent that
    // wants them.
    void OnPointerClick(PointerEvent&) override { ++clicks; }
};

// Holds the journal that the tests hand to their EventJournal components. Tests clear it between
// gestures when they count from zero again.
class PointerEvents : public UiTest {
protected:
    std::vector<std::string> journal;
    // Counts exact matches of one "name.event" entry, for tests that care how often something was
    // heard but not about the full order.
    int Count(const std::string& entry) const { return int(std::count(journal.begin(), journal.end(), entry)); }
};

TEST_F(PointerEvents, ClickNeedsTheDownAndTheUpOnTheSameElement) {
    Canvas& canvas = MakeCanvas();
    // The boxes cover -250 to -150 and 150 to 250, which leaves the centre empty for the last tap.
    auto& left = Box(canvas, "Left", {-200, 0}, {100, 100}).Host().Add<ClickCounter>();
    auto& right = Box(canvas, "Right", {200, 0}, {100, 100}).Host().Add<ClickCounter>();
    Tap(Screen({-200, 0}));
    EXPECT_EQ(left.clicks, 1);
    Press(Screen({-200, 0}));
    // The finger slides from one button to the other. Left had the press and Right has the
    // release, so neither has both halves of a click.
    MoveTo(Screen({200, 0}));
    Release(Screen({200, 0}));
    EXPECT_EQ(left.clicks, 1) << "released elsewhere";
    EXPECT_EQ(right.clicks, 0) << "never pressed";
    Tap(Screen({0, 0}));
    EXPECT_EQ(left.clicks + right.clicks, 1) << "empty space clicks nothing";
}

TEST_F(PointerEvents, PressAndReleaseWithinOneFrameStillClick) {
    Canvas& canvas = MakeCanvas();
    auto& button = Box(canvas, "Button", {0, 0}, {100, 100}).Host().Add<ClickCounter>();
    // Both events are queued before any frame runs. The first frame takes the press and leaves the
    // release for the second, so a very quick tap is not lost.
    Input::FingerDown(0, Screen({0, 0}));
    Input::FingerUp(0, Screen({0, 0}));
    RunFrames(1);
    EXPECT_EQ(button.clicks, 0) << "the press shows for a whole frame first";
    RunFrames(1);
    EXPECT_EQ(button.clicks, 1);
}

TEST_F(PointerEvents, EventsBubbleToTheFirstParentThatTakesThem) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = Box(canvas, "Panel", {0, 0}, {400, 400});
    panel.Host().Add<EventJournal>(journal);
    // The label covers the tapped point and is hit first, but it has no handler, so each event
    // climbs to the panel.
    RectTransform& label = Box(panel.Host(), "Label", {0, 0}, {50, 50});  // a picture that takes nothing
    Tap(Screen({0, 0}));
    // The order is part of the contract: enter comes before down, click after up, and exit last,
    // because a lifted finger no longer hovers over anything.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Panel.enter", "Panel.down", "Panel.up", "Panel.click", "Panel.exit"}));
    journal.clear();
    // The search for a handler is made for each kind of event. The label now keeps the click,
    // while down still finds its first taker in the panel.
    label.Host().Add<ClickCounter>();
    Tap(Screen({0, 0}));
    EXPECT_EQ(Count("Panel.down"), 1) << "down still bubbles past a child that only clicks";
    EXPECT_EQ(Count("Panel.click"), 0);
    EXPECT_EQ(label.Host().Get<ClickCounter>()->clicks, 1) << "the click belongs to the child";
}

TEST_F(PointerEvents, TopmostElementTakesTheHit) {
    Canvas& back = MakeCanvas("Back", 0);
    // First covers -100 to 100 and Second -50 to 150, so a tap at 20 is inside both and the
    // drawing order must decide.
    auto& first = Box(back, "First", {0, 0}, {200, 200}).Host().Add<ClickCounter>();
    auto& second = Box(back, "Second", {50, 0}, {200, 200}).Host().Add<ClickCounter>();
    Tap(Screen({20, 0}));
    EXPECT_EQ(second.clicks, 1) << "the later sibling is drawn on top";
    EXPECT_EQ(first.clicks, 0);

    // Moves Second behind First without changing either rectangle, so the same tap now has a
    // different winner.
    second.Host().SetAsFirstSibling();
    Tap(Screen({20, 0}));
    EXPECT_EQ(first.clicks, 1) << "order follows the sibling index";

    Canvas& front = MakeCanvas("Front", 5);
    auto& cover = Box(front, "Cover", {0, 0}, {60, 60}).Host().Add<ClickCounter>();
    Tap(Screen({20, 0}));
    EXPECT_EQ(cover.clicks, 1) << "a canvas with a higher sorting order is hit first";
    // The group sits on the canvas object and covers everything below it. The tap falls through to
    // the back canvas, where First goes from one click to two.
    front.Host().Add<CanvasGroup>().blocksRaycasts = false;
    Tap(Screen({20, 0}));
    EXPECT_EQ(cover.clicks, 1);
    EXPECT_EQ(first.clicks, 2) << "a group that does not block lets the finger through";
}

TEST_F(PointerEvents, MaskClipsHitsAndRaycastTargetOptsOut) {
    Canvas& canvas = MakeCanvas();
    // The window has no picture of its own. With the mask on it, content is visible from -50 to
    // 50, though the content itself reaches from -300 to 300.
    RectTransform& window = Box(canvas, "Window", {0, 0}, {100, 100}, false);
    window.Host().Add<RectMask>();
    auto& content = Box(window.Host(), "Content", {0, 0}, {600, 100}).Host().Add<ClickCounter>();
    Tap(Screen({200, 0}));
    EXPECT_EQ(content.clicks, 0) << "outside the mask the content is hidden";
    Tap(Screen({20, 0}));
    EXPECT_EQ(content.clicks, 1);
    content.Host().Get<UiImage>()->raycastTarget = false;
    Tap(Screen({20, 0}));
    EXPECT_EQ(content.clicks, 1);
    // The finger just lifted is still listed, but it touched no raycast target, so it does not
    // count as over the interface.
    EXPECT_FALSE(EventSystem::IsPointerOverUi());
}

TEST_F(PointerEvents, DragBeginsPastTheThresholdAndCancelsTheClickOfAnotherObject) {
    Canvas& canvas = MakeCanvas();
    RectTransform& list = Box(canvas, "List", {0, 0}, {400, 400});
    list.Host().Add<EventJournal>(journal);
    // The item takes clicks and the list takes drags, so one finger has two different targets: one
    // for the press and one for the drag.
    auto& item = Box(list.Host(), "Item", {0, 0}, {100, 100}).Host().Add<ClickCounter>();
    Press(Screen({0, 0}));
    MoveTo(Screen({0, 6}));
    EXPECT_EQ(Count("List.begin-drag"), 0) << "6 pixels is still a tap";
    // Twelve pixels pass the threshold. The same move both begins the drag and delivers the first
    // drag event.
    MoveTo(Screen({0, 12}));
    EXPECT_EQ(Count("List.begin-drag"), 1);
    EXPECT_EQ(Count("List.drag"), 1);
    MoveTo(Screen({0, 30}));
    EXPECT_EQ(Count("List.drag"), 2);
    RunFrames(3);
    EXPECT_EQ(Count("List.drag"), 2) << "a finger held still sends no drags";
    // The finger is still over the item, so without the cancelled press this release would count
    // as a click.
    Release(Screen({0, 30}));
    EXPECT_EQ(Count("List.end-drag"), 1);
    EXPECT_EQ(item.clicks, 0) << "scrolling a list never clicks the item under the finger";

    journal.clear();
    // Two steps to a total of 4 pixels stay under the threshold, so no drag starts and the click
    // survives.
    Swipe(Screen({0, 0}), Screen({0, 4}), 2);
    EXPECT_EQ(item.clicks, 1) << "a small wobble is still a tap";
    EXPECT_EQ(Count("List.begin-drag"), 0);
}

/// A button that hands drags to whoever sits above it, and remembers whether anyone took it.
class HandsDragsUp : public Component, public PointerDownHandler, public BeginDragHandler, public DragHandler {
public:
    // The object that accepted the last drag offered upwards, or null when nobody did.
    Object* takenBy = nullptr;
    bool pressed = false;
    void OnPointerDown(PointerEvent&) override { pressed = true; }
    void OnBeginDrag(PointerEvent& e) override {
        // PassUp searches the objects above this one and returns the one that took the event. The
        // press is given up only on a real taker; otherwise the button would lose its press for
        // nothing.
        takenBy = events::PassUp<BeginDragHandler>(Host(), e);
        if (takenBy) pressed = false;
    }
    // OnBeginDrag leaves e.pointerDrag alone, so this object stays the drag's target and must
    // forward every drag itself. GivesDragAway shows the other way, where the target is changed
    // once.
    void OnDrag(PointerEvent& e) override { events::PassUp<DragHandler>(Host(), e); }
};

TEST_F(PointerEvents, ADragIsHandedUpAndSaysWhoTookIt) {
    Canvas& canvas = MakeCanvas();
    RectTransform& scroller = Box(canvas, "Scroller", {0, 0}, {400, 400});
    // A plain level with neither picture nor handler, so the hand-over has to climb past it to
    // reach the scroller.
    RectTransform& middle = Box(scroller.Host(), "Middle", {0, 0}, {300, 300}, false);
    auto& button = Box(middle.Host(), "Button", {0, 0}, {100, 100}).Host().Add<HandsDragsUp>();
    Swipe(Screen({0, 0}), Screen({40, 0}), 4);
    EXPECT_EQ(button.takenBy, nullptr) << "nobody above wants drags yet";
    EXPECT_FALSE(button.pressed == false) << "so the press stands";

    // The same swipe is repeated, and the only difference is that the scroller now listens for
    // drags.
    scroller.Host().Add<EventJournal>(journal);
    Swipe(Screen({0, 0}), Screen({40, 0}), 4);
    EXPECT_EQ(button.takenBy, &scroller.Host());
    EXPECT_FALSE(button.pressed);
    EXPECT_EQ(Count("Scroller.begin-drag"), 1);
    // The swipe moves in four steps of 10 pixels. The first step already passes the threshold, so
    // all four arrive as drags.
    EXPECT_EQ(Count("Scroller.drag"), 4) << "every drag is passed on after the first";
}

TEST_F(PointerEvents, EachFingerPressesItsOwnButton) {
    Canvas& canvas = MakeCanvas();
    auto& left = Box(canvas, "Left", {-200, 0}, {100, 100}).Host().Add<ClickCounter>();
    auto& right = Box(canvas, "Right", {200, 0}, {100, 100}).Host().Add<ClickCounter>();
    // Both fingers go down in the same frame, so each needs its own record of what it pressed.
    Input::FingerDown(0, Screen({-200, 0}));
    Input::FingerDown(1, Screen({200, 0}));
    RunFrames(1);
    EXPECT_TRUE(EventSystem::IsPointerOverUi(1));
    EXPECT_TRUE(EventSystem::IsPointerOverUi(0));
    // Lifting finger 1 must settle that finger's press alone; finger 0 keeps its press until its
    // own release.
    Release(Screen({200, 0}), 1);
    EXPECT_EQ(right.clicks, 1);
    EXPECT_EQ(left.clicks, 0) << "the first finger is still down";
    Release(Screen({-200, 0}), 0);
    EXPECT_EQ(left.clicks, 1);
}

TEST_F(PointerEvents, WithNoElementUnderTheFingerTheWorldPickerDecides) {
    Canvas& canvas = MakeCanvas();
    // Spans the full width and the top 120 pixels of the screen, well above the tap at height 100.
    auto& hud = Box(canvas, "Hud", {0, 300}, {1280, 120}).Host().Add<ClickCounter>();
    Object& coin = Root("Coin");
    auto& coinClicks = coin.Add<ClickCounter>();
    // The picker gets a screen point and returns the object there, or null for none. The coin has
    // no rectangle on a canvas, so this is its only way to be hit.
    EventSystem::SetWorldPicker([&](Vec2 p) { return p.y < 300 ? &coin : nullptr; });
    Tap({640, 100});
    EXPECT_EQ(coinClicks.clicks, 1);
    Tap(Screen({0, 300}));
    EXPECT_EQ(hud.clicks, 1);
    EXPECT_EQ(coinClicks.clicks, 1) << "the interface covers the world";
    EXPECT_TRUE(EventSystem::IsPointerOverUi()) << "a lifted finger is listed for its last frame";
    // One more frame drops the lifted finger from the list.
    RunFrames(1);
    EXPECT_FALSE(EventSystem::IsPointerOverUi()) << "no finger is down";
}

TEST_F(PointerEvents, FlatDepthScaleStillHits) {
    Canvas& canvas = MakeCanvas();
    RectTransform& wheel = Box(canvas, "Wheel", {0, 0}, {300, 300}, false);
    // Zero depth leaves the full 3D matrix without an inverse, though the wheel still shows a
    // proper area. Hit testing must not depend on inverting all three axes. The item's centre at
    // 100 shows at 50, and it covers 25 to 75.
    wheel.Xform().SetLocalScale({1, 0.5f, 0});
    auto& item = Box(wheel.Host(), "Item", {0, 100}, {100, 100}).Host().Add<ClickCounter>();
    Tap(Screen({0, 50}));
    EXPECT_EQ(item.clicks, 1);
    // Now the height is zero and the depth is fine. The item shrinks to a line through the tapped
    // point, and a rectangle without area takes no hit.
    wheel.Xform().SetLocalScale({1, 0, 1});
    Tap(Screen({0, 0}));
    EXPECT_EQ(item.clicks, 1) << "flattened to a line, it cannot be hit";
}

TEST_F(PointerEvents, RelayRaisesSignalsAndLetsUnwantedEventsPass) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = Box(canvas, "Panel", {0, 0}, {400, 400});
    panel.Host().Add<EventJournal>(journal);
    auto& relay = Box(panel.Host(), "Button", {0, 0}, {100, 100}).Host().Add<PointerEventRelay>();
    // Counted through listeners on the relay itself. Down, click and exit have one here; the drag
    // signals are left without any on purpose.
    int downs = 0, clicks = 0, exits = 0;
    relay.PointerDown.Add([&](PointerEvent&) { ++downs; });
    relay.PointerClick.Add([&](PointerEvent&) { ++clicks; });
    relay.PointerExit.Add([&](PointerEvent&) { ++exits; });
    // Five steps of 20 pixels. The button ends at 50, so the finger leaves it on the third step
    // and is still on the panel when it lifts.
    Swipe(Screen({0, 0}), Screen({0, 100}), 5);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(exits, 1) << "leaving the button is an exit";
    EXPECT_EQ(Count("Panel.begin-drag"), 1) << "nobody listens to the relay's drags, so the panel gets them";
    // Down has a listener on the relay, so it stops there and does not reach the panel.
    EXPECT_EQ(Count("Panel.down"), 0);
}

TEST_F(PointerEvents, WorldCanvasIsHitWhereTheRayMeetsItsTurnedPlane) {
    Canvas& canvas = MakeCanvas("Sign");
    canvas.mode = Canvas::Mode::World;
    RectTransform& board = canvas.Host().GetOrAdd<RectTransform>();
    board.sizeDelta = {400, 100};
    canvas.Host().transform.SetPosition({640, 360, 50});
    // The cosine of 60 degrees is 0.5, so the board covers 540 to 740 across the screen.
    canvas.Host().transform.SetLocalEuler({0, 60, 0});  // turned away: 400 wide shows as 200
    // The picture makes the canvas object itself something a finger can hit.
    auto& sign = canvas.Host().Add<UiImage>();
    auto& clicks = canvas.Host().Add<ClickCounter>();
    RunFrames(1);
    Vec2 local;
    // The point is 50 pixels right of the centre, and on the turned board that is 50 / 0.5 = 100
    // units. The height is not foreshortened, so 10 stays 10.
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(board, {690, 370}, nullptr, local));
    EXPECT_NEAR(local.x, 100, 1e-3f);
    EXPECT_NEAR(local.y, 10, 1e-3f);
    // 90 pixels from the centre is 180 units on the board, inside its half width of 200.
    Tap({730, 360});
    EXPECT_EQ(clicks.clicks, 1);
    Tap({850, 360});
    EXPECT_EQ(clicks.clicks, 1) << "past its turned edge";

    Canvas& hud = MakeCanvas("Hud");
    auto& cover = Box(hud, "Cover", {0, 0}, {100, 100}).Host().Add<ClickCounter>();
    Tap({640, 360});
    EXPECT_EQ(cover.clicks, 1) << "screen canvases cover world ones";
    (void)sign;
}

/// Gives the whole drag to its parent, or drops it, at the first sign of one.
class GivesDragAway : public Component, public BeginDragHandler, public DragHandler {
public:
    // Chooses between ending the drag outright and handing it to an object above.
    bool cancel = false;
    int drags = 0;
    void OnBeginDrag(PointerEvent& e) override {
        if (cancel) {
            // Clearing the target ends the drag: nobody gets a drag, an end or a drop afterwards.
            e.pointerDrag = nullptr;
            return;
        }
        // The new target receives the later events directly. If nobody above takes the drag,
        // PassUp returns null and the drag ends as if cancelled.
        e.pointerDrag = events::PassUp<BeginDragHandler>(Host(), e);
    }
    void OnDrag(PointerEvent&) override { ++drags; }
};

TEST_F(PointerEvents, AHandlerCanHandTheWholeDragOnOrCancelIt) {
    Canvas& canvas = MakeCanvas();
    RectTransform& board = Box(canvas, "Board", {0, 0}, {400, 400});
    board.Host().Add<EventJournal>(journal);
    auto& sticker = Box(board.Host(), "Sticker", {0, 0}, {100, 100}).Host().Add<GivesDragAway>();
    // Three steps of 20 pixels. The drag changes hands on the first step, before that step's drag
    // event is sent, so the board hears all three.
    Swipe(Screen({0, 0}), Screen({60, 0}), 3);
    EXPECT_EQ(sticker.drags, 0) << "after the hand-over the child hears nothing";
    EXPECT_EQ(Count("Board.begin-drag"), 1);
    EXPECT_EQ(Count("Board.drag"), 3);
    EXPECT_EQ(Count("Board.end-drag"), 1);

    journal.clear();
    sticker.cancel = true;
    Swipe(Screen({0, 0}), Screen({60, 0}), 3);
    EXPECT_EQ(sticker.drags, 0);
    EXPECT_EQ(Count("Board.drag") + Count("Board.end-drag") + Count("Board.drop"), 0) << "a cancelled drag just stops";
}

TEST_F(PointerEvents, AnInvisibleCatcherShieldsWhatIsBelow) {
    Canvas& canvas = MakeCanvas();
    auto& button = Box(canvas, "Button", {0, 0}, {100, 100}).Host().Add<ClickCounter>();
    // Made after the button, so it lies on top, and stretched over the whole canvas. It has no
    // picture; the TouchCatcher alone makes it take hits.
    RectTransform& shield = Box(canvas, "Shield", {0, 0}, {0, 0}, false);
    shield.Stretch();
    auto& catcher = shield.Host().Add<TouchCatcher>();
    // Shows where the tap went. The shield is a sibling of the button, not its child, so the click
    // cannot climb to the button.
    auto& caught = shield.Host().Add<ClickCounter>();
    Tap(Screen({0, 0}));
    EXPECT_EQ(button.clicks, 0);
    EXPECT_EQ(caught.clicks, 1);
    UiMesh mesh;
    // Populate is called directly, because the tap alone cannot tell an invisible catcher from a
    // visible one.
    catcher.Populate(mesh);
    EXPECT_TRUE(mesh.vertices.empty()) << "it draws nothing";
}
