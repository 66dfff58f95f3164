/*
 * Keeps a tween's clock and turns elapsed time into eased progress for its writer. Advance drives
 * a tween by its own clock, while RenderInSequence places a child at a time given by its sequence.
 * Both go through Render, which starts the tween on first use, finds the loop and applies the
 * curve.
 */
#include "engine/anim/tween.hpp"

#include <cmath>

#include "engine/anim/sequence.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace engine {

namespace {
/// Tweens on a component are also found by the object that holds it.
const void* KeyOf(const Tracked* target) {
    if (const auto* c = dynamic_cast<const Component*>(target); c && !c->IsDestroyed()) return &c->Host();
    return target;
}
}  // namespace

// With `needsTarget` and a null target, the life made here is already over, so TargetGone holds
// from the start.
Tween::Tween(const Tracked* target, float duration, Starter start, bool needsTarget)
    : duration_(std::max(0.f, duration)),
      target_(target),
      key_(KeyOf(target)),
      hasTarget_(target != nullptr || needsTarget),
      targetLife_(target ? target->LifeToken() : std::make_shared<Tracked::Life>(Tracked::Life{false})),
      start_(std::move(start)) {}

Tween::~Tween() = default;

Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(0.f, seconds);
    return *this;
}
Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count becomes -1, the endless mark, and 0 becomes one play.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return *this;
}
Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    ignoreTimeScale_ = ignore;
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    relative_ = relative;
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    onUpdate_ = std::move(fn);
    return *this;
}

float Tween::PlayLength() const {
    // Endless loops of nothing would never end; they play once.
    if (loops_ < 0) return duration_ > 0 ? std::numeric_limits<float>::infinity() : 0.f;
    return duration_ * static_cast<float>(loops_);
}

// With duration 2 and three loops, time 5 is loop 2 at 0.5. Time 6 is past the end and stays in
// loop 2 with the default progress of 1, instead of opening a fourth loop.
Tween::LoopPoint Tween::LoopAt(float time) const {
    LoopPoint at;
    if (duration_ > 0 && time < PlayLength()) {
        at.loop = static_cast<int>(std::floor(time / duration_));
        at.progress = (time - static_cast<float>(at.loop) * duration_) / duration_;
    } else if (loops_ > 0) {
        at.loop = loops_ - 1;
    }
    return at;
}

float Tween::TotalLength() const {
    return delay_ + PlayLength();
}

void Tween::EnsureStarted() {
    if (started_) return;
    started_ = true;
    if (start_) write_ = start_(relative_);
}

void Tween::NotifyUpdate() {
    if (onUpdate_) onUpdate_();
}

void Tween::Render(float time) {
    // Before starting: the start reads the target, and inside a sequence nothing else has checked it.
    if (TargetGone()) return;
    EnsureStarted();
    if (!write_) return;
    auto [loop, progress] = LoopAt(time);
    // An even number of yoyo loops therefore ends on the start value.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
    write_(Evaluate(ease_, progress));
}

void Tween::Finish(bool callComplete) {
    finished_ = true;
    if (callComplete && onComplete_) {
        // Taken out first: a completion may set up the next one on this very tween.
        auto fn = std::move(onComplete_);
        onComplete_ = nullptr;
        fn();
    }
}

void Tween::Advance(float seconds) {
    if (finished_) return;
    if (TargetGone()) {
        finished_ = true;  // dies with its target, without a word
        return;
    }
    // The part of a step that outlasts the delay counts: a clock at 1.1 with delay 1 renders at
    // 0.1.
    clock_ += seconds;
    if (clock_ < delay_) return;
    const float time = clock_ - delay_;
    const bool done = time >= PlayLength();
    // Capped at the play length, so a long frame still lands on the end value.
    Render(done ? PlayLength() : time);
    NotifyUpdate();
    if (done) Finish(true);
}

// Does not mark the child finished, so an outer loop can wind it back and play it again. Its
// completion is taken out when called and fires once.
void Tween::RenderInSequence(float time) {
    if (finished_) return;  // killed by hand while in the sequence
    if (time < delay_) {
        // Wound back before its delay ended, a started child returns to its start value; one not
        // started has written nothing to undo.
        if (started_) Render(0);
        return;
    }
    const float local = std::min(time - delay_, PlayLength());
    Render(local);
    NotifyUpdate();
    if (local >= PlayLength() && onComplete_) {
        auto fn = std::move(onComplete_);
        onComplete_ = nullptr;
        fn();
    }
}

void Tween::Kill(bool complete) {
    if (finished_) return;
    if (complete && !TargetGone()) {
        // Endless loops have no last moment, so completing one writes progress 0.
        Render(std::isinf(PlayLength()) ? 0.f : PlayLength());
        Finish(true);
    } else {
        finished_ = true;
    }
}

engine::Sequence& Tween::Sequence() {
    auto& made = Tweens::Add(std::make_unique<engine::Sequence>());
    return static_cast<engine::Sequence&>(made);
}

}  // namespace engine
