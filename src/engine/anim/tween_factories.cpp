// Tweens of transforms, interface anchors and plain values.
#include "engine/anim/tween_mix.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

using detail::Mix;

namespace {

/// A target that is already gone still gets a tween, which dies at its first update like any other.
Tween& MakeTween(const Tracked* target, float duration, Tween::Starter start, Ease ease, bool needsTarget = true) {
    // Only Value and Int pass false for needsTarget: their writers call nothing but the step
    // function and do not touch the owner.
    auto& t = Tweens::Add(std::make_unique<Tween>(target, duration, std::move(start), needsTarget));
    return t.SetEase(ease);
}

const Tracked* TweenTargetOf(const Ref<Object>& target) {
    return target.Get();
}

/// Start, goal and writer for a Vec3 read and written through a transform.
template <class Get, class Set>
Tween& TransformVectorTween(const Ref<Object>& target, Vec3 to, float duration, Ease ease, Get get, Set set) {
    Ref<Object> ref = target;
    return MakeTween(
        TweenTargetOf(target), duration,
        [ref, to, get, set](bool relative) -> Tween::Writer {
            // Start and goal are fixed when the starter runs, so the tween sets off from wherever
            // the object is by then, not from where it was when the tween was made.
            const Vec3 from = get(ref->transform);
            const Vec3 goal = relative ? from + to : to;
            // All three components are written each time, so two such tweens on the same property
            // overwrite each other; MoveAxis is the one to use for separate axes.
            return [ref, from, goal, set](float p) { set(ref->transform, Mix(from, goal, p)); };
        },
        ease);
}

}  // namespace

Tween& Tween::Move(const Ref<Object>& target, Vec3 to, float duration, Ease ease) {
    return TransformVectorTween(
        target, to, duration, ease, [](Transform& t) { return t.Position(); },
        [](Transform& t, Vec3 v) { t.SetPosition(v); });
}

Tween& Tween::LocalMove(const Ref<Object>& target, Vec3 to, float duration, Ease ease) {
    return TransformVectorTween(
        target, to, duration, ease, [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, Vec3 v) { t.SetLocalPosition(v); });
}

// The axis indexes the vector directly and must be 0, 1 or 2. The local flag picks the space for
// reading and writing alike; mixing the two would make the object jump as soon as it has a moved
// parent.
Tween& Tween::MoveAxis(const Ref<Object>& target, int axis, float to, float duration, bool local, Ease ease) {
    Ref<Object> ref = target;
    return MakeTween(
        TweenTargetOf(target), duration,
        [ref, axis, to, local](bool relative) -> Writer {
            auto& xf = ref->transform;
            const float from = (local ? xf.LocalPosition() : xf.Position())[axis];
            const float goal = relative ? from + to : to;
            return [ref, axis, local, from, goal](float p) {
                // Only this axis: another tween may be moving the others.
                auto& t = ref->transform;
                // The other two components are written back just as they were read a moment
                // before, so an X and a Y tween can run side by side.
                Vec3 v = local ? t.LocalPosition() : t.Position();
                v[axis] = Mix(from, goal, p);
                local ? t.SetLocalPosition(v) : t.SetPosition(v);
            };
        },
        ease);
}

Tween& Tween::MoveX(const Ref<Object>& target, float to, float duration, Ease ease) {
    return MoveAxis(target, 0, to, duration, false, ease);
}
Tween& Tween::MoveY(const Ref<Object>& target, float to, float duration, Ease ease) {
    return MoveAxis(target, 1, to, duration, false, ease);
}
Tween& Tween::LocalMoveX(const Ref<Object>& target, float to, float duration, Ease ease) {
    return MoveAxis(target, 0, to, duration, true, ease);
}
Tween& Tween::LocalMoveY(const Ref<Object>& target, float to, float duration, Ease ease) {
    return MoveAxis(target, 1, to, duration, true, ease);
}

Tween& Tween::Scale(const Ref<Object>& target, Vec3 to, float duration, Ease ease) {
    return TransformVectorTween(
        target, to, duration, ease, [](Transform& t) { return t.LocalScale(); },
        [](Transform& t, Vec3 v) { t.SetLocalScale(v); });
}

// A relative uniform scale adds the same amount to each axis and does not multiply: 0.5 on a scale
// of (1, 2, 1) ends at (1.5, 2.5, 1.5).
Tween& Tween::Scale(const Ref<Object>& target, float to, float duration, Ease ease) {
    return Scale(target, Vec3{to}, duration, ease);
}

// Blends the three angles as plain numbers, without looking for the shortest turn. If the object
// reads 350 and the goal is 10, the halfway angle is 180, the long way round.
Tween& Tween::Rotate(const Ref<Object>& target, Vec3 euler, float duration, Ease ease) {
    return TransformVectorTween(
        target, euler, duration, ease, [](Transform& t) { return t.Euler(); },
        [](Transform& t, Vec3 v) { t.SetEuler(v); });
}

Tween& Tween::LocalRotate(const Ref<Object>& target, Vec3 euler, float duration, Ease ease) {
    return TransformVectorTween(
        target, euler, duration, ease, [](Transform& t) { return t.LocalEuler(); },
        [](Transform& t, Vec3 v) { t.SetLocalEuler(v); });
}

// Here the tween's target is the interface component itself, not its object, and an empty
// reference is passed on as a null target.
Tween& Tween::AnchorPos(const Ref<RectTransform>& target, Vec2 to, float duration, Ease ease) {
    Ref<RectTransform> ref = target;
    return MakeTween(
        ref ? static_cast<const Tracked*>(ref.Get()) : nullptr, duration,
        [ref, to](bool relative) -> Writer {
            const Vec2 from = ref->anchoredPosition;
            const Vec2 goal = relative ? from + to : to;
            return [ref, from, goal](float p) { ref->anchoredPosition = Mix(from, goal, p); };
        },
        ease);
}

// The colour is reached only through the two functions, which are copied into the tween; whatever
// they capture must stay alive as long as the tween may run. The target is just what the tween is
// tied to.
Tween& Tween::Color(const Tracked& target, std::function<engine::Color()> get, std::function<void(engine::Color)> set,
                    engine::Color to, float duration, Ease ease) {
    return MakeTween(
        &target, duration,
        [get, set, to](bool relative) -> Writer {
            const engine::Color from = get();
            // A relative colour is added channel by channel, alpha included, with no clamping: red
            // 0.8 plus 0.5 aims at 1.3.
            const engine::Color goal =
                relative ? engine::Color{from.r + to.r, from.g + to.g, from.b + to.b, from.a + to.a} : to;
            return [set, from, goal](float p) { set(Mix(from, goal, p)); };
        },
        ease);
}

Tween& Tween::Alpha(const Tracked& target, std::function<engine::Color()> get, std::function<void(engine::Color)> set,
                    float to, float duration, Ease ease) {
    return MakeTween(
        &target, duration,
        [get, set, to](bool relative) -> Writer {
            // Only the alpha is remembered from the start; the other channels are left to whoever
            // else sets them.
            const float from = get().a;
            const float goal = relative ? from + to : to;
            // Reads the colour each time: another tween may be changing its hue.
            return [get, set, from, goal](float p) { set(get().WithAlpha(Mix(from, goal, p))); };
        },
        ease);
}

// The getter is called once, for the start value. A change made to the value from outside while
// the tween runs is therefore overwritten by the next step.
Tween& Tween::To(const Tracked& target, std::function<float()> get, std::function<void(float)> set, float to,
                 float duration, Ease ease) {
    return MakeTween(
        &target, duration,
        [get, set, to](bool relative) -> Writer {
            const float from = get();
            const float goal = relative ? from + to : to;
            return [set, from, goal](float p) { set(Mix(from, goal, p)); };
        },
        ease);
}

// There is nothing to read a start from, so the caller gives it, and relative counts from that
// number: from 10 to 5 ends at 15.
Tween& Tween::Value(const Tracked* owner, float from, float to, float duration, std::function<void(float)> step,
                    Ease ease) {
    return MakeTween(
        owner, duration,
        [from, to, step](bool relative) -> Writer {
            const float goal = relative ? from + to : to;
            return [from, goal, step](float p) { step(Mix(from, goal, p)); };
        },
        ease, false);
}

Tween& Tween::Int(const Tracked* owner, int from, int to, float duration, std::function<void(int)> step, Ease ease) {
    return MakeTween(
        owner, duration,
        [from, to, step](bool relative) -> Writer {
            const int goal = relative ? from + to : to;
            return [from, goal, step](float p) {
                // Going from 0 to 10, progress 0.26 gives 2.6 and steps with 3, and the same
                // number may be passed several frames running. The end passes the goal itself,
                // because a float cannot hold every int above 16777216.
                step(p == 1.f ? goal : RoundToInt(static_cast<float>(from) + static_cast<float>(goal - from) * p));
            };
        },
        ease, false);
}

}  // namespace engine
