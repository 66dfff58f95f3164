/*
 * Moves the walker and the scrolling path to the stop of the event's level. LevelChanged clamps
 * the level to the stops there are, lights the passed prizes and then takes one of two ways: up to
 * LAST_SCROLLING_LEVEL the content slides and timed calls walk the figure and halt it, beyond that
 * the content goes to its far end and AfterLock does the walking. Both ways scroll first and walk
 * second, and both read currentLevel when the walk begins. Footprints runs beside them and follows
 * wherever the walker is.
 */
#include "progression/events/progress_walk_manager.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/anim/tween.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/object.hpp"
#include "progression/events/event_controller.hpp"
#include "progression/events/event_reward_icon.hpp"
#include "progression/events/event_sub_panel.hpp"

namespace knickets {

using engine::Vec2;
using engine::Vec3;

void ProgressWalkManager::OnEnable() {
    // The index in this list is the level: icon i is the stop for level i. It has to be filled
    // before LevelChanged, which returns at once on an empty list.
    _rewardIcons = Host().GetAllInChildren<EventRewardIcon>(true);
    // Needed before LevelChanged too, as SetWalking does nothing without the animator.
    if (engine::RectTransform* walker = character.Get()) characterAnim = walker->Host().Get<engine::Animator>();
    footprintRoutine_ = StartRoutine(Footprints());
    LevelChanged();
}

void ProgressWalkManager::OnDisable() {
    if (engine::RectTransform* content = _contentRect.Get()) engine::Tweens::Kill(content->Host());
    if (engine::RectTransform* walker = character.Get()) engine::Tweens::Kill(walker->Host());
}

// The point is taken at world depth zero and the local depth is dropped. The result is relative to
// this component's own origin, so x = 0 is the place the current stop is scrolled to.
Vec2 ProgressWalkManager::PointToLocal(Vec2 pos) const {
    const Vec3 local = Host().transform.InverseTransformPoint({pos.x, pos.y, 0});
    return {local.x, local.y};
}

bool ProgressWalkManager::TabShowing() const {
    const EventSubPanel* tab = Host().GetInParent<EventSubPanel>();
    return tab && tab->ActiveAndEnabled();
}

void ProgressWalkManager::SetWalking(bool walking) {
    if (engine::Animator* anim = characterAnim.Get()) anim->SetBool(WALKING_BOOL, walking);
}

void ProgressWalkManager::LevelChanged() {
    if (_rewardIcons.empty()) return;
    const EventController* events = EventController::Instance();
    const int level = events ? events->EventLevel() : 0;
    const int maxLevel = events ? events->MaxEventLevel : EventController::DEFAULT_EVENT_QUESTS;
    // A path with fewer stops than the event has quests ends at its last stop.
    const int lastStop = std::min(maxLevel, static_cast<int>(_rewardIcons.size())) - 1;
    // With 10 stops and 12 quests lastStop is 9, so level 11 stands at stop 9 with icons 0 to 8
    // lit. The inner max keeps the upper bound from falling below 0, which std::clamp does not
    // allow.
    currentLevel = std::clamp(level, 0, std::max(lastStop, 0));
    for (int i = 0; i < static_cast<int>(_rewardIcons.size()); ++i) _rewardIcons[i]->SetComplete(i < currentLevel);

    engine::RectTransform* walker = character.Get();
    engine::RectTransform* content = _contentRect.Get();
    if (!walker || !content) return;
    const Vec3 stop = _rewardIcons[currentLevel]->Host().transform.Position();
    const Vec3 at = walker->Host().transform.Position();
    // Depth is left out of the distance, and a walker already at the stop does not start stepping
    // on the spot.
    if (glm::length(Vec2(stop) - Vec2(at)) > ARRIVED_DISTANCE && currentLevel <= LAST_WALKING_LEVEL) SetWalking(true);

    if (currentLevel <= LAST_SCROLLING_LEVEL) {
        // The content slides so that the current stop comes to this component's middle.
        const float d = -PointToLocal(Vec2(stop)).x;
        // The layout places interface elements by their anchored positions, so those are what move.
        const Vec2 from = content->anchoredPosition;
        engine::Log::Info(fmt::format("Content: {}", from.x));
        engine::Log::Info(fmt::format("Icon: {}", stop.x));
        engine::Log::Info(fmt::format("Dist: {}", d));
        engine::Log::Info(fmt::format("Lerp Target: {}", from.x + d));
        engine::Tween::AnchorPos(*content, {from.x + d, from.y}, SCROLL_SECONDS);
        if (TabShowing()) {
            // The walk starts when the slide ends, after 1 second, and the animation stops after
            // 2, when the walk ends.
            Invoke(SCROLL_SECONDS, [this] { MoveFinal(); });
            Invoke(SCROLL_SECONDS + WALK_SECONDS, [this] { StopWalkingAnim(); });
        }
    } else {
        // Near the end the path's far end slides into view and the walker crosses it.
        const engine::RectTransform* mask = _maskRect.Get();
        if (mask) {
            content->anchoredPosition = mask->anchoredPosition;
            // With a mask 800 wide and content 3000 wide the shift is |400 - 1500| = 1100,
            // measured from the mask's own position set just above.
            const float shift = std::abs(mask->Size().x / 2 - content->Size().x / 2);
            engine::Tween::AnchorPos(*content, {content->anchoredPosition.x - shift, content->anchoredPosition.y},
                                     SCROLL_SECONDS);
        }
        StartRoutine(AfterLock());
    }
}

void ProgressWalkManager::MoveFinal() {
    engine::RectTransform* walker = character.Get();
    if (!walker || _rewardIcons.empty()) return;
    const auto* stop = _rewardIcons[currentLevel]->Host().Get<engine::RectTransform>();
    if (!stop) return;
    // Only x changes, so the walker keeps its height. The stop's anchored x is used as it is,
    // which lines the two up only if both are anchored alike.
    engine::Tween::AnchorPos(*walker, {stop->anchoredPosition.x, walker->anchoredPosition.y}, WALK_SECONDS);
}

void ProgressWalkManager::StopWalkingAnim() {
    SetWalking(false);
}

engine::Routine ProgressWalkManager::AfterLock() {
    co_await engine::wait::Seconds{SCROLL_SECONDS};
    SetWalking(true);
    const int maxLevel = EventController::Instance() ? EventController::Instance()->MaxEventLevel
                                                     : EventController::DEFAULT_EVENT_QUESTS;
    // With 20 quests and 20 stops, level 19 gives min(19, 18) = 18. The outer clamp keeps the
    // index inside the list, which LevelChanged has already found not to be empty.
    const int target = std::clamp(std::min(currentLevel, maxLevel - 2), 0, static_cast<int>(_rewardIcons.size()) - 1);
    if (engine::RectTransform* walker = character.Get())
        if (const auto* stop = _rewardIcons[target]->Host().Get<engine::RectTransform>())
            engine::Tween::AnchorPos(*walker, {stop->anchoredPosition.x, END_WALKER_Y}, WALK_SECONDS);
    co_await engine::wait::Seconds{WALK_SECONDS};
    SetWalking(false);
}

engine::Routine ProgressWalkManager::Footprints() {
    while (true) {
        // Waiting comes first in the loop, so the continue below also gives up the frame and
        // cannot spin.
        co_await engine::wait::EndOfFrame{};
        const engine::RectTransform* walker = character.Get();
        if (!walker) continue;
        for (const auto& print : footprints) {
            engine::Object* image = print.Get();
            const auto* rect = image ? image->Get<engine::RectTransform>() : nullptr;
            // A walker at 100 shows the prints up to 115 and hides those beyond, so prints vanish
            // again if it moves back.
            if (rect) image->SetActive(rect->anchoredPosition.x <= walker->anchoredPosition.x + FOOTPRINT_LEAD);
        }
    }
}

}  // namespace knickets
