#pragma once
// Tweens and calls placed on one time line, played as a single tween: it can be delayed, looped and awaited,
// and completes once everything on it has. Set a tween's options before adding it: its length is taken then.
//
//   auto& s = Tween::Sequence();
//   s.Append(Tween::Scale(star, 1.4f, 0.2f)).Join(Tween::Rotate(star, {0, 0, 90}, 0.2f))
//    .AppendInterval(0.5f).Append(Tween::Scale(star, 0.f, 0.2f)).AppendCallback([] { ... });
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/tween.hpp"

namespace engine {

class Sequence : public Tween {
public:
    Sequence();

    /// After everything so far.
    Sequence& Append(Tween& tween);
    /// At the same moment as the last appended tween.
    Sequence& Join(Tween& tween);
    /// At `seconds` from the start.
    Sequence& Insert(float seconds, Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float seconds, std::function<void()> fn);

protected:
    void Render(float time) override;

private:
    struct Item {
        float at;
        std::unique_ptr<Tween> tween;  // or a call
        std::function<void()> call;
    };
    void Place(float at, Tween& tween);
    bool Backwards(int loop) const;
    /// Writes the time line at `at` seconds; calls after `from` and up to `at` fire unless going backwards.
    void RenderAt(float at, bool backwards, float from);

    std::vector<Item> items_;
    float lastAppendAt_ = 0;
    float previousTime_ = -1;  // where the last render left the time line; -1 before the first
    int previousLoop_ = 0;
};

}  // namespace engine
