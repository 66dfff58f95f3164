#pragma once
// The event's path in the event tab: a row of prize stops, one per event quest, footprints along the way,
// and a walker who strolls to the stop of the event's level, the path scrolling to keep it in view.
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/singleton/singleton.hpp"

namespace knickets {

class EventRewardIcon;

class ProgressWalkManager : public Singleton<ProgressWalkManager> {
public:
    static constexpr const char* WALKING_BOOL = "Walking";
    static constexpr float SCROLL_SECONDS = 1;
    static constexpr float WALK_SECONDS = 1;
    static constexpr float ARRIVED_DISTANCE = 0.01f;  // world units, in the plane
    static constexpr int LAST_WALKING_LEVEL = 17;
    static constexpr int LAST_SCROLLING_LEVEL = 16;
    static constexpr float FOOTPRINT_LEAD = 15;     // interface units ahead of the walker's middle
    static constexpr float END_WALKER_Y = 0.2685f;  // the walker's height on the path's far end

    // Set when the tab is built.
    std::vector<engine::Ref<engine::Object>> footprints;
    engine::Ref<engine::RectTransform> character;
    engine::Ref<engine::RectTransform> _contentRect;
    engine::Ref<engine::RectTransform> _maskRect;

    /// Reads the event's level again and walks there.
    void LevelChanged();
    /// A world point in this component's own plane.
    engine::Vec2 PointToLocal(engine::Vec2 pos) const;
    int CurrentLevel() const { return currentLevel; }
    const std::vector<EventRewardIcon*>& RewardIcons() const { return _rewardIcons; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void MoveFinal();
    void StopWalkingAnim();
    void SetWalking(bool walking);
    bool TabShowing() const;
    engine::Routine AfterLock();
    engine::Routine Footprints();

    std::vector<EventRewardIcon*> _rewardIcons;
    int currentLevel = 0;
    engine::Ref<engine::Animator> characterAnim;
    engine::RoutineHandle footprintRoutine_;
};

}  // namespace knickets
