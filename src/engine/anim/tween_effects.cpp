// Punches, shakes and paths: tweens that write something other than a straight blend.
#include <cmath>
#include <numbers>

#include "engine/anim/tween_path.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/object.hpp"

namespace engine {

namespace {

// The cap counts the closing rest point too: 10000 seconds at vibrato 10 would want 100000 points
// and gets 4096, which is 4095 jolts and the rest.
constexpr int MAX_SHAKE_POINTS = 4096;

// Hands the tween to the running list and returns that same tween, so callers can chain further
// settings onto it. The starter reads the object's pose only when it is run; the writer it returns
// then sets the pose for a given progress.
Tween& MakeEffect(const Ref<Object>& target, float duration, Tween::Starter start, Ease ease) {
    auto& t = Tweens::Add(std::make_unique<Tween>(target.Get(), duration, std::move(start), true));
    return t.SetEase(ease);
}

/// Offset of a punch at progress p: swings `vibrato` half-waves, the backswings scaled by `elasticity`,
/// dying away linearly to exactly nothing at the end.
float PunchWave(float p, int vibrato, float elasticity) {
    if (p >= 1) return 0;
    // With vibrato 4 and elasticity 0.5, progress 0.375 is 1.5 half-waves in: the sine is -1, the
    // elasticity halves it to -0.5, and the fade leaves -0.5 * 0.625 = -0.3125.
    float wave = std::sin(p * std::numbers::pi_v<float> * static_cast<float>(std::max(1, vibrato)));
    if (wave < 0) wave *= std::clamp(elasticity, 0.f, 1.f);
    return wave * (1 - p);
}

/// The corner points of a shake: each jolt flips to the other side of the last one, give or take
/// `randomness` degrees, and the last point is the rest position.
std::vector<Vec3> ShakePoints(Vec3 strength, float duration, int vibrato, float randomness, bool fade) {
    // A shake meant to last "for ever" (a length divided by a zero frame time) still needs a finite plan.
    const float wanted = std::ceil(duration * static_cast<float>(std::max(1, vibrato)));
    // The float is capped before the cast because converting one beyond the range of int is
    // undefined. The floor of 2 guarantees one jolt and the closing rest point; 0.5 seconds at
    // vibrato 10 gives 5, so four jolts and the rest.
    const int count = std::isfinite(wanted) ? std::clamp(static_cast<int>(std::min(wanted, 1e6f)), 2, MAX_SHAKE_POINTS)
                                            : MAX_SHAKE_POINTS;
    // At 0 the jolts alternate strictly at full strength; at 180 the side is a coin toss and the
    // size anything from none to full. At 90 a flip is undone one time in four and the size falls
    // between half and full.
    const float spread = std::clamp(randomness, 0.f, 180.f) / 180.f;
    std::vector<Vec3> points;
    Vec3 sign{1, 1, 1};
    for (int i = 0; i < count - 1; ++i) {
        // With a count of 5, the four fading jolts are scaled by 1, 0.8, 0.6 and 0.4.
        const float amplitude = fade ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1.f;
        Vec3 offset;
        for (int axis = 0; axis < 3; ++axis) {
            sign[axis] = -sign[axis];
            if (Random::Value() < spread / 2) sign[axis] = -sign[axis];
            offset[axis] = sign[axis] * strength[axis] * amplitude * Random::Range(1 - spread, 1.f);
        }
        points.push_back(offset);
    }
    points.push_back(Vec3{0});
    return points;
}

// Gives each point an equal share of the progress, whatever the distances, with the first stretch
// starting from no offset. With 4 points, progress 0.375 becomes 1.5: halfway from points[0] to
// points[1]. The list must not be empty, and progress 1 has to return early because it would index
// one past the end.
Vec3 AlongPoints(const std::vector<Vec3>& points, float p) {
    if (p >= 1) return points.back();
    const float f = std::max(0.f, p) * static_cast<float>(points.size());
    const size_t i = static_cast<size_t>(f);
    const Vec3 from = i == 0 ? Vec3{0} : points[i - 1];
    return from + (points[i] - from) * (f - static_cast<float>(i));
}

}  // namespace

Tween& Tween::PunchScale(const Ref<Object>& target, Vec3 punch, float duration, int vibrato, float elasticity) {
    Ref<Object> ref = target;
    return MakeEffect(
        target, duration,
        [ref, punch, vibrato, elasticity](bool) -> Writer {
            // Read when the starter runs, not when the tween is made, so a scale changed in
            // between is the one the punch returns to.
            const Vec3 rest = ref->transform.LocalScale();
            return [ref, rest, punch, vibrato, elasticity](float p) {
                ref->transform.SetLocalScale(p >= 1 ? rest : rest + punch * PunchWave(p, vibrato, elasticity));
            };
        },
        Ease::Linear);
}

Tween& Tween::PunchPosition(const Ref<Object>& target, Vec3 punch, float duration, int vibrato, float elasticity) {
    Ref<Object> ref = target;
    return MakeEffect(
        target, duration,
        [ref, punch, vibrato, elasticity](bool) -> Writer {
            const Vec3 rest = ref->transform.LocalPosition();
            return [ref, rest, punch, vibrato, elasticity](float p) {
                // Writes the whole position from the stored rest, so anything else that moves the
                // object during the punch is overwritten at the next step. The end writes rest
                // itself, leaving no rounding drift after repeated punches.
                ref->transform.SetLocalPosition(p >= 1 ? rest : rest + punch * PunchWave(p, vibrato, elasticity));
            };
        },
        Ease::Linear);
}

Tween& Tween::ShakePosition(const Ref<Object>& target, Vec3 strength, float duration, int vibrato, float randomness,
                            bool fade) {
    Ref<Object> ref = target;
    return MakeEffect(
        target, duration,
        [=](bool) -> Writer {
            const Vec3 rest = ref->transform.LocalPosition();
            // The jolts are rolled once per run of the starter and kept by the writer, so a given
            // progress gives the same offset however often it is written.
            auto points = ShakePoints(strength, duration, vibrato, randomness, fade);
            return [ref, rest, points](float p) {
                ref->transform.SetLocalPosition(p >= 1 ? rest : rest + AlongPoints(points, p));
            };
        },
        Ease::Linear);
}

Tween& Tween::ShakeRotation(const Ref<Object>& target, Vec3 strength, float duration, int vibrato, float randomness,
                            bool fade) {
    Ref<Object> ref = target;
    return MakeEffect(
        target, duration,
        [=](bool) -> Writer {
            const Quat rest = ref->transform.LocalRotation();
            auto points = ShakePoints(strength, duration, vibrato, randomness, fade);
            return [ref, rest, points](float p) {
                // Multiplying on the right turns the object about its own resting axes, not its
                // parent's.
                ref->transform.SetLocalRotation(p >= 1 ? rest : rest * FromEuler(AlongPoints(points, p)));
            };
        },
        Ease::Linear);
}

Tween& Tween::Path(const Ref<Object>& target, std::vector<Vec3> points, float duration, bool local, Ease ease) {
    Ref<Object> ref = target;
    return MakeEffect(
        target, duration,
        [ref, points, local](bool relative) -> Writer {
            auto& xf = ref->transform;
            const Vec3 from = local ? xf.LocalPosition() : xf.Position();
            std::vector<Vec3> all{from};
            // Relative points are all measured from the start, not from one another: from x = 1,
            // offsets 2 and 3 lead to x = 3 and then x = 4.
            for (const Vec3& p : points) all.push_back(relative ? from + p : p);
            auto path = TweenPath::Lines(std::move(all));
            return [ref, path, local](float p) {
                const Vec3 at = path->PointAt(p);
                local ? ref->transform.SetLocalPosition(at) : ref->transform.SetPosition(at);
            };
        },
        ease);
}

Tween& Tween::FollowPath(const Ref<Object>& target, std::shared_ptr<const TweenPath> path, float duration, bool orient,
                         bool local, Ease ease) {
    Ref<Object> ref = target;
    return MakeEffect(
        target, duration,
        [ref, path, orient, local](bool) -> Writer {
            // The points are used as they stand, so the first write puts the object on the path
            // wherever it was before, and a relative tween behaves like any other. The path must
            // not be null.
            return [ref, path, orient, local](float p) {
                auto& xf = ref->transform;
                const Vec3 at = path->PointAt(p);
                local ? xf.SetLocalPosition(at) : xf.SetPosition(at);
                if (!orient) return;
                Vec3 ahead = path->DirectionAt(p);
                // LookAt is given a world point below, while a local path's direction is in the
                // parent's space, so it is turned into world space first.
                if (local && ref->Parent()) ahead = ref->Parent()->transform.TransformDirection(ahead);
                // A path of no length has no direction; the object then keeps its rotation. The
                // position is read after the move above, so the object looks ahead from its new
                // place.
                if (glm::length(ahead) > 0) xf.LookAt(xf.Position() + ahead);
            };
        },
        ease);
}

}  // namespace engine
