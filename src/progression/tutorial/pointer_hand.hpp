#pragma once
// What both pointing hands share: grow in at a point, shrink away, press, move, and timed showings of
// a tap, a drag or a circle. Hidden means a zero scale; `initialScale` is the size it is shown at.
// Positions are in the space of the hand's parent: for the hub hand, (0, 0, 0) is the screen's centre.
#include <functional>
#include <vector>

#include "engine/anim/ease.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace engine {
class Tween;
}

namespace knickets {

class PointerHand : public engine::Component {
public:
    static constexpr float SCALE_DURATION = 0.6f;
    static constexpr float MOVE_DURATION = 1.0f;
    static constexpr float UNCLICK_DURATION = 0.5f;

    // Set when the hand is built: the picture as it points, and as it presses.
    engine::Ref<engine::Object> handPicture;
    engine::Ref<engine::Object> handPressPicture;
    /// From the fingertip to the hand's pivot, in world units.
    float fingerOffsetAmount = 0;

    void Scale(float scale);
    virtual engine::Vec3 GetOffsetPosition(engine::Vec3 position) const;
    void Show(engine::Vec3 startPosition, std::function<void()> onComplete = {});
    void Hide(std::function<void()> onComplete = {});
    /// Hides and then runs the callback set by AnimationCompleted.
    void HideThenComplete();
    void InstantHide();
    void OnHideComplete();
    void AnimationCompleted(std::function<void()> completion) { onComplete_ = std::move(completion); }
    virtual void PressDown();
    virtual void Release();
    void Move(engine::Vec3 targetPosition, float time, std::function<void()> onComplete = {});
    void Reset(std::function<void()> onComplete = {});
    void StopDemonstrations();

    void ClickFingerFast(engine::Vec3 startPosition);
    void DragHandBetweenPoints(engine::Vec3 startPosition, engine::Vec3 endPosition, float dragTime);
    void DragHandBetweenPoints(std::vector<engine::Vec3> positions, float dragTime);
    void DragInCircle(engine::Vec3 startPosition, float circleTime, float radius);

    bool IsShown() const;
    /// A world position (a button's) in the space the hand moves in.
    engine::Vec3 FromWorld(engine::Vec3 world) const;
    bool IsPressed() const { return pressed_; }

    void Wake() override;

protected:
    void Demonstrate(engine::Routine routine);
    virtual void HideParticles() {}
    void SetPressedLook(bool pressed);
    void Place(engine::Vec3 position);
    engine::Tween& Glide(engine::Vec3 to, float time, engine::Ease ease);

    engine::Vec3 lastStartPos{0};
    engine::Vec3 initialScale{1};

private:
    static engine::Routine FastClick(engine::Ref<PointerHand> hand, engine::Vec3 start);
    static engine::Routine DragTwo(engine::Ref<PointerHand> hand, engine::Vec3 start, engine::Vec3 end, float time);
    static engine::Routine DragMany(engine::Ref<PointerHand> hand, std::vector<engine::Vec3> points, float time);
    static engine::Routine Circle(engine::Ref<PointerHand> hand, engine::Vec3 start, float time, float radius);

    std::vector<engine::RoutineHandle> routines_;
    std::function<void()> onComplete_;
    bool pressed_ = false;
};

}  // namespace knickets
