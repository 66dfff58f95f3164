#include "engine/anim/sequence.hpp"

#include "engine/anim/tweens.hpp"

namespace engine {

Sequence::Sequence() : Tween(nullptr, 0, nullptr) {
    ease_ = Ease::Linear;
}

void Sequence::Place(float at, Tween& tween) {
    auto owned = Tweens::Adopt(tween);
    if (!owned) return;  // already placed elsewhere, or finished
    const float end = at + owned->TotalLength();
    if (std::isfinite(end)) duration_ = std::max(duration_, end);
    items_.push_back({at, std::move(owned), nullptr});
}

Sequence& Sequence::Append(Tween& tween) {
    lastAppendAt_ = duration_;
    Place(duration_, tween);
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    Place(lastAppendAt_, tween);
    return *this;
}

Sequence& Sequence::Insert(float seconds, Tween& tween) {
    Place(std::max(0.f, seconds), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    duration_ += std::max(0.f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    return InsertCallback(duration_, std::move(fn));
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> fn) {
    items_.push_back({std::max(0.f, seconds), nullptr, std::move(fn)});
    duration_ = std::max(duration_, seconds);
    return *this;
}

void Sequence::Render(float time) {
    // Where on the time line: the loop and the point within it, backwards on the odd loops of a yoyo.
    auto [loop, progress] = LoopAt(time);
    const bool backwards = Backwards(loop);
    if (backwards) progress = 1 - progress;

    // A frame that crosses into a new loop first plays the old one out, so its last calls are not skipped.
    if (loop != previousLoop_ && previousTime_ >= 0) {
        const bool wasBackwards = Backwards(previousLoop_);
        RenderAt(wasBackwards ? 0.f : duration_, wasBackwards, previousTime_);
        previousTime_ = -1;
    }
    previousLoop_ = loop;
    const float at = Evaluate(ease_, progress) * duration_;
    // Wound back by an outer sequence's new loop: its calls are due again.
    if (!backwards && at < previousTime_) previousTime_ = -1;
    RenderAt(at, backwards, previousTime_);
    previousTime_ = at;
}

bool Sequence::Backwards(int loop) const {
    return loopType_ == LoopType::Yoyo && loop % 2 == 1;
}

void Sequence::RenderAt(float at, bool backwards, float from) {
    // Tweens not reached yet go back to their start, latest first, so earlier ones write last.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->tween && it->tween->started_ && it->at > at) it->tween->RenderInSequence(0);
    // Calls fire when the time line passes them going forwards.
    for (size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (item.at > at) continue;
        if (item.tween) {
            item.tween->RenderInSequence(at - item.at);
        } else if (!backwards && item.call && item.at > from) {
            auto call = item.call;  // the call may add to this sequence
            call();
        }
    }
}

}  // namespace engine
