/*
 * Animates the pointing hand through tweens on its scale and position, with coroutines that time
 * whole demonstrations. A demonstration calls Show(), waits for the hand to grow, presses, moves
 * or releases it, and ends in HideThenComplete(), which runs the stored completion callback once
 * the hand has shrunk. The waits run beside the tweens and do not listen for their end, so the
 * duration constants have to match on both sides. Hide() and InstantHide() stop the tweens and the
 * running demonstrations first.
 */
#include "progression/tutorial/pointer_hand.hpp"

#include "engine/anim/tween.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/ui/rect_transform.hpp"

namespace knickets {

namespace {

engine::wait::Seconds Wait(float seconds) {
    return engine::wait::Seconds{seconds};
}

}  // namespace

void PointerHand::Wake() {
    // Read the built size before zeroing the scale, or Show() would grow the hand to nothing.
    initialScale = Xform().LocalScale();
    SetPressedLook(false);
    Xform().SetLocalScale(engine::Vec3{0});
}

// Subtracts the parent's position and divides by its overall scale: with the parent at x 100 and
// scale 2, world x 300 becomes 100. The parent's rotation is not considered, z is dropped, and an
// axis of zero scale gives 0 instead of a division by zero.
engine::Vec3 PointerHand::FromWorld(engine::Vec3 world) const {
    const engine::Object* parent = Host().Parent();
    if (!parent) return world;
    const engine::Vec3 scale = parent->transform.LossyScale();
    const engine::Vec3 offset = world - parent->transform.Position();
    return {scale.x != 0 ? offset.x / scale.x : 0, scale.y != 0 ? offset.y / scale.y : 0, 0};
}

void PointerHand::Place(engine::Vec3 position) {
    // On the interface the layout places the hand by its anchored position, not its transform.
    if (auto* rect = Host().Get<engine::RectTransform>())
        rect->anchoredPosition = {position.x, position.y};
    else
        Xform().SetLocalPosition(position);
}

// Must choose between anchored and local position just as Place() does, or the hand would slide in
// a different space from the one it was placed in.
engine::Tween& PointerHand::Glide(engine::Vec3 to, float time, engine::Ease ease) {
    if (auto* rect = Host().Get<engine::RectTransform>())
        return engine::Tween::AnchorPos(rect, {to.x, to.y}, time, ease);
    return engine::Tween::LocalMove(Self(), to, time, ease);
}

bool PointerHand::IsShown() const {
    // Reads the live scale, so the hand still counts as shown while Hide() shrinks it, until the
    // scale reaches zero.
    return Xform().LocalScale().x > 0;
}

void PointerHand::Scale(float scale) {
    // Also becomes the size that later calls of Show() grow to. It is applied at once, so calling
    // this on a hidden hand makes it visible.
    initialScale = engine::Vec3{scale, scale, 1};
    Xform().SetLocalScale(initialScale);
}

engine::Vec3 PointerHand::GetOffsetPosition(engine::Vec3 position) const {
    // Shifts the pivot right and down so the fingertip lands on the target: an offset of 20 turns
    // (100, 50) into (120, 30).
    return position + engine::Vec3{fingerOffsetAmount, -fingerOffsetAmount, 0};
}

void PointerHand::Show(engine::Vec3 startPosition, std::function<void()> onComplete) {
    HideParticles();
    // Kept without the finger offset, because Reset() passes it to Move(), which adds the offset
    // itself.
    lastStartPos = startPosition;
    Place(GetOffsetPosition(startPosition));
    Xform().SetLocalScale(engine::Vec3{0});
    if (handPicture) handPicture->SetActive(!pressed_);
    auto& tween = engine::Tween::Scale(Self(), initialScale, SCALE_DURATION, engine::Ease::InOutBack);
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

void PointerHand::Hide(std::function<void()> onComplete) {
    // Kill the old tweens before starting the shrink; the other way round the shrink would be
    // killed too.
    engine::Tweens::Kill(Host());
    StopDemonstrations();
    auto& tween = engine::Tween::Scale(Self(), engine::Vec3{0}, SCALE_DURATION, engine::Ease::OutBack);
    if (onComplete) tween.OnComplete(std::move(onComplete));
    HideParticles();
}

void PointerHand::HideThenComplete() {
    // The shrink takes time and the hand may be destroyed meanwhile, so the callback checks the
    // life token before touching `this`.
    Hide([life = std::weak_ptr(LifeToken()), this] {
        if (auto alive = life.lock(); alive && alive->alive) OnHideComplete();
    });
}

void PointerHand::InstantHide() {
    engine::Tweens::Kill(Host());
    StopDemonstrations();
    HideParticles();
    Xform().SetLocalScale(engine::Vec3{0});
}

void PointerHand::OnHideComplete() {
    if (onComplete_) onComplete_();
}

void PointerHand::SetPressedLook(bool pressed) {
    pressed_ = pressed;
    if (handPicture) handPicture->SetActive(!pressed);
    if (handPressPicture) handPressPicture->SetActive(pressed);
}

void PointerHand::PressDown() {
    SetPressedLook(true);
}

void PointerHand::Release() {
    SetPressedLook(false);
}

void PointerHand::Move(engine::Vec3 targetPosition, float time, std::function<void()> onComplete) {
    auto& tween = Glide(GetOffsetPosition(targetPosition), time, engine::Ease::InOutQuart);
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

void PointerHand::Reset(std::function<void()> onComplete) {
    if (handPicture) handPicture->SetActive(false);
    HideParticles();
    Move(lastStartPos, MOVE_DURATION, std::move(onComplete));
}

void PointerHand::StopDemonstrations() {
    for (auto& routine : routines_) routine.Stop();
    routines_.clear();
}

void PointerHand::Demonstrate(engine::Routine routine) {
    // Sweeps out finished handles so the list does not keep growing. Demonstrations still running
    // are left alone, so stop them first if only the new one should drive the hand.
    std::erase_if(routines_, [](const engine::RoutineHandle& handle) { return !handle.Running(); });
    routines_.push_back(StartRoutine(std::move(routine)));
}

void PointerHand::ClickFingerFast(engine::Vec3 startPosition) {
    Demonstrate(FastClick(this, startPosition));
}

void PointerHand::DragHandBetweenPoints(engine::Vec3 startPosition, engine::Vec3 endPosition, float dragTime) {
    Demonstrate(DragTwo(this, startPosition, endPosition, dragTime));
}

void PointerHand::DragHandBetweenPoints(std::vector<engine::Vec3> positions, float dragTime) {
    // DragMany() reads the first point straight away, so an empty list must not reach it.
    if (!positions.empty()) Demonstrate(DragMany(this, std::move(positions), dragTime));
}

void PointerHand::DragInCircle(engine::Vec3 startPosition, float circleTime, float radius) {
    Demonstrate(Circle(this, startPosition, circleTime, radius));
}

engine::Routine PointerHand::FastClick(engine::Ref<PointerHand> hand, engine::Vec3 start) {
    hand->Show(start);
    co_await Wait(SCALE_DURATION);
    hand->PressDown();
    co_await Wait(UNCLICK_DURATION);
    hand->Release();
    co_await Wait(SCALE_DURATION);
    hand->HideThenComplete();
}

engine::Routine PointerHand::DragTwo(engine::Ref<PointerHand> hand, engine::Vec3 start, engine::Vec3 end, float time) {
    hand->Show(start);
    co_await Wait(SCALE_DURATION);
    hand->PressDown();
    hand->Move(end, MOVE_DURATION);
    // `time` is how long the finger stays pressed; the slide itself lasts MOVE_DURATION. With 1.5
    // the hand rests at the end for half a second before it lifts.
    co_await Wait(time);
    hand->Release();
    co_await Wait(UNCLICK_DURATION);
    hand->HideThenComplete();
}

engine::Routine PointerHand::DragMany(engine::Ref<PointerHand> hand, std::vector<engine::Vec3> points, float time) {
    constexpr float SETTLE = 0.9f;  // before the first press
    constexpr float PAUSE = 0.2f;   // at each point
    hand->Show(points.front());
    co_await Wait(SETTLE);
    hand->PressDown();
    co_await Wait(UNCLICK_DURATION);
    // `time` applies to each leg. Three points at 0.5 take two legs of 0.7 seconds with the pause;
    // a single point is just a press and release.
    for (size_t i = 1; i < points.size(); ++i) {
        hand->Move(points[i], time);
        co_await Wait(time + PAUSE);
    }
    hand->Release();
    co_await Wait(UNCLICK_DURATION);
    hand->HideThenComplete();
}

engine::Routine PointerHand::Circle(engine::Ref<PointerHand> hand, engine::Vec3 start, float time, float radius) {
    hand->Show(start);
    co_await Wait(SCALE_DURATION);
    hand->PressDown();
    co_await Wait(UNCLICK_DURATION);
    // Two rounds of a flat loop above the start point, at constant speed.
    const engine::Vec3 o = hand->GetOffsetPosition(start);
    const float r = radius;
    // With a radius of 100 the corners lie at (0, 0), (100, 25), (0, 50) and (-100, 25) from the
    // start. The four sides are equally long, so equal leg times keep the speed even.
    const std::vector<engine::Vec3> loop{o, o + engine::Vec3{r, r / 4, 0}, o + engine::Vec3{0, r / 2, 0},
                                         o + engine::Vec3{-r, r / 4, 0}};
    // Two rounds of four legs make eight, and `time` is the length of one round: 2 seconds give
    // legs of 0.5 and 4 seconds in total.
    const float leg = 2 * time / 8;
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < loop.size(); ++i) {
            // The index wraps, so the last leg of each round returns to the start point.
            const engine::Vec3 next = loop[(i + 1) % loop.size()];
            hand->Glide(next, leg, engine::Ease::Linear);
            co_await Wait(leg);
        }
    hand->Release();
    co_await Wait(UNCLICK_DURATION);
    hand->HideThenComplete();
}

}  // namespace knickets
