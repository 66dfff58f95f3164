#pragma once
// Tweens: a value moved towards a goal over time, on scaled time unless told otherwise. A tween dies with its
// target (silently, no completion), keeps running on an inactive one, ends exactly on its goal, and completes
// even at length zero: at its first update, which is in the frame's animation phase. Two tweens on one property
// both run; the later one writes last. Without a curve a tween eases out-quad.
//
//   co_await Tween::Scale(Self(), Vec3{0}, 0.3f, Ease::InBack);   // a routine waits for it
//   Tween::LocalMove(card, {0, 40, 0}, 0.5f).SetDelay(0.2f).OnComplete([] { ... });
//   Ref<Tween> spin = Tween::Rotate(wheel, {0, 0, 390}, 2).SetLoops(-1);   // keep a Ref, never the reference
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/anim/ease.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace engine {

class Object;
class RectTransform;
class Sequence;
class TweenPath;

enum class LoopType { Restart, Yoyo };

class Tween : public Tracked {
public:
    /// Writes eased progress (0 at the start value, 1 at the goal; back and elastic curves overshoot).
    using Writer = std::function<void(float progress)>;
    /// Reads the start value when the tween begins, after its delay, and returns the writer.
    using Starter = std::function<Writer(bool relative)>;

    /// `target` is what the tween writes to; null means it depends on nothing, unless `needsTarget` says the
    /// target was already gone, and then the tween dies at its first update. The factories are the usual way in.
    Tween(const Tracked* target, float duration, Starter start, bool needsTarget = false);
    ~Tween() override;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Options; set them before the tween joins a sequence.
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    /// Plays `loops` times in all; -1 repeats for ever. Yoyo plays every second loop backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Runs on real time, also at time scale 0.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    /// The goal is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    Tween& OnComplete(std::function<void()> fn);
    /// After every write.
    Tween& OnUpdate(std::function<void()> fn);

    float Duration() const { return duration_; }
    float Delay() const { return delay_; }
    bool IgnoresTimeScale() const { return ignoreTimeScale_; }
    /// Delay plus all loops; infinite for endless loops.
    float TotalLength() const;
    bool IsFinished() const { return finished_; }
    /// The thing written to, or null.
    const Tracked* Target() const { return target_; }
    /// The object that owns the target (the target itself when it is an object).
    const void* TargetKey() const { return key_; }

    /// Stops now. With `complete`, first writes the goal and calls OnComplete.
    void Kill(bool complete = false);

    /// A routine can co_await a tween: it resumes in the frame after the tween ends or dies.
    wait::WhileAlive operator co_await() const { return wait::WhileAlive{finished_ ? nullptr : LifeToken()}; }

    // Transforms. An empty target gives a tween that dies at its first update.
    static Tween& Move(const Ref<Object>& target, Vec3 to, float duration, Ease ease = DEFAULT_EASE);
    static Tween& LocalMove(const Ref<Object>& target, Vec3 to, float duration, Ease ease = DEFAULT_EASE);
    /// One axis (0 x, 1 y, 2 z) of the world or local position; the other axes stay free for other tweens.
    static Tween& MoveAxis(const Ref<Object>& target, int axis, float to, float duration, bool local = false,
                           Ease ease = DEFAULT_EASE);
    static Tween& MoveX(const Ref<Object>& target, float to, float duration, Ease ease = DEFAULT_EASE);
    static Tween& MoveY(const Ref<Object>& target, float to, float duration, Ease ease = DEFAULT_EASE);
    static Tween& LocalMoveX(const Ref<Object>& target, float to, float duration, Ease ease = DEFAULT_EASE);
    static Tween& LocalMoveY(const Ref<Object>& target, float to, float duration, Ease ease = DEFAULT_EASE);
    static Tween& Scale(const Ref<Object>& target, Vec3 to, float duration, Ease ease = DEFAULT_EASE);
    static Tween& Scale(const Ref<Object>& target, float to, float duration, Ease ease = DEFAULT_EASE);
    /// Euler degrees, interpolated as numbers, so 390 turns a full turn and 30 more.
    static Tween& Rotate(const Ref<Object>& target, Vec3 euler, float duration, Ease ease = DEFAULT_EASE);
    static Tween& LocalRotate(const Ref<Object>& target, Vec3 euler, float duration, Ease ease = DEFAULT_EASE);
    static Tween& AnchorPos(const Ref<RectTransform>& target, Vec2 to, float duration, Ease ease = DEFAULT_EASE);

    // Anything with a getter and a setter: graphics, materials, camera size, scroll position.
    static Tween& Color(const Tracked& target, std::function<engine::Color()> get,
                        std::function<void(engine::Color)> set, engine::Color to, float duration,
                        Ease ease = DEFAULT_EASE);
    /// Only the alpha of a colour.
    static Tween& Alpha(const Tracked& target, std::function<engine::Color()> get,
                        std::function<void(engine::Color)> set, float to, float duration, Ease ease = DEFAULT_EASE);
    static Tween& To(const Tracked& target, std::function<float()> get, std::function<void(float)> set, float to,
                     float duration, Ease ease = DEFAULT_EASE);

    /// A number from `from` to `to`, handed to `step` at every update; `owner` (may be null) ends it when gone.
    static Tween& Value(const Tracked* owner, float from, float to, float duration, std::function<void(float)> step,
                        Ease ease = DEFAULT_EASE);
    /// Whole numbers, rounded half to even, ending exactly on `to`.
    static Tween& Int(const Tracked* owner, int from, int to, float duration, std::function<void(int)> step,
                      Ease ease = DEFAULT_EASE);

    // Effects: they return to where they began.
    /// Springs out by `punch` and back; `vibrato` is the number of swings, `elasticity` 0..1 how far it swings back.
    static Tween& PunchScale(const Ref<Object>& target, Vec3 punch, float duration, int vibrato = 10,
                             float elasticity = 1);
    static Tween& PunchPosition(const Ref<Object>& target, Vec3 punch, float duration, int vibrato = 10,
                                float elasticity = 1);
    /// Random jolts up to `strength` per axis, `vibrato` per second, `randomness` 0..180 degrees of spread,
    /// shrinking to nothing when `fade` is set.
    static Tween& ShakePosition(const Ref<Object>& target, Vec3 strength, float duration, int vibrato = 10,
                                float randomness = 90, bool fade = true);
    static Tween& ShakeRotation(const Ref<Object>& target, Vec3 strength, float duration, int vibrato = 10,
                                float randomness = 90, bool fade = true);

    // Paths, at constant speed along their length.
    /// From where the target is, through `points` (world, or local when asked), in straight lines.
    static Tween& Path(const Ref<Object>& target, std::vector<Vec3> points, float duration, bool local = false,
                       Ease ease = Ease::Linear);
    /// Along a made path; with `orient`, the target faces along it.
    static Tween& FollowPath(const Ref<Object>& target, std::shared_ptr<const TweenPath> path, float duration,
                             bool orient = false, bool local = false, Ease ease = Ease::Linear);

    /// An empty sequence, playing from the next update.
    static engine::Sequence& Sequence();

protected:
    friend class Tweens;
    friend class engine::Sequence;

    /// Moves the clock on by `seconds` and writes; the registry calls it once a frame.
    void Advance(float seconds);
    /// Writes the state at `time` seconds after the delay (0..TotalLength minus delay).
    virtual void Render(float time);
    /// For a child of a sequence: `time` counts from the child's place, its delay included.
    void RenderInSequence(float time);
    bool TargetGone() const { return hasTarget_ && !targetLife_->alive; }
    float PlayLength() const;
    struct LoopPoint {
        int loop = 0;
        float progress = 1;  // through that loop, 0..1, before a yoyo turns it round
    };
    /// Which loop `time` falls in and how far through it; past the end, the end of the last loop.
    LoopPoint LoopAt(float time) const;
    void Finish(bool callComplete);
    void NotifyUpdate();

    float duration_;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = DEFAULT_EASE;
    bool ignoreTimeScale_ = false;
    bool relative_ = false;
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;

private:
    void EnsureStarted();

    const Tracked* target_;
    const void* key_;
    bool hasTarget_;
    std::shared_ptr<Tracked::Life> targetLife_;
    Starter start_;
    Writer write_;
    bool started_ = false;
    bool finished_ = false;
    bool inSequence_ = false;
    float clock_ = 0;  // seconds since creation, the delay included
};

}  // namespace engine
