#include "progression/account/advent_calendar_controller.hpp"

#include "framework/core/qf_log.hpp"
#include "framework/panels/panel_manager.hpp"
#include "progression/account/advent_calendar_panel.hpp"
#include "progression/events/event_sub_panel.hpp"
#include "progression/quests/quest_panel.hpp"
#include "progression/tutorial/speech_bubble_panel.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

void AdventCalendarController::Initialize() {
    PersistentSingleton::Initialize();
    lastUnlockDate.Initialize(LAST_UNLOCK_DATE, engine::DateTime::Min());
    unlockCount.Initialize(UNLOCK_COUNT, 0);
}

bool AdventCalendarController::DoorDue() const {
    const TutorialManager* tutorial = TutorialManager::Instance();
    if (!tutorial || !tutorial->IsTutorialComplete()) return false;
    const engine::DateTime today = engine::DateTime::Today();
    if (!(today > lastUnlockDate.Value().Date())) return false;
    if (!(today < engine::DateTime(END_YEAR, END_MONTH, END_DAY, 0, 0, 0, today.Kind()))) return false;
    return unlockCount.Value() < int(rewards.size());
}

bool AdventCalendarController::CheckAventCalendar() {
    if (!DoorDue()) return false;
    if (PanelManager* panels = PanelManager::Instance()) panels->ShowPanel<AdventCalendarPanel>();
    return true;
}

void AdventCalendarController::ClaimReward() {
    const int door = UnlockCount();
    if (door < 0 || door >= int(rewards.size())) return;
    const bool last = door + 1 == int(rewards.size());
    // The door counts as opened only once its gift is taken: a quit before that offers it again.
    rewards[size_t(door)].Claim([life = std::weak_ptr(LifeToken()), this, last] {
        if (auto alive = life.lock(); !alive || !alive->alive) return;
        MarkRewardClaimed();
        if (last) FinishedAdvent();
    });
}

void AdventCalendarController::MarkRewardClaimed() {
    lastUnlockDate = engine::DateTime::Now();
    unlockCount = unlockCount.Value() + 1;
}

void AdventCalendarController::FinishedAdvent() {
    // The last door is counted as opened already, so the calendar never comes back: the furniture is
    // the player's before its present is unwrapped, or a game closed in between would lose it.
    if (unlockFurniture)
        unlockFurniture(calendarFurnitureId);
    else
        QFLog::Log("Nothing hands over the calendar's furniture " + calendarFurnitureId);
    if (showFurnitureGift) showFurnitureGift(calendarFurnitureId);
}

void AdventCalendarController::ShowEventSpeechBubble() {
    const PanelManager* panels = PanelManager::Instance();
    SpeechBubblePanel* bubble = panels ? panels->GetPanel<SpeechBubblePanel>() : nullptr;
    if (!bubble) return;
    bubble->ShowMultipleMessages(christmasTextKeys, narrator, [] {
        const PanelManager* manager = PanelManager::Instance();
        if (QuestPanel* quests = manager ? manager->GetPanel<QuestPanel>() : nullptr)
            quests->ShowPanel<EventSubPanel>();
    });
}

}  // namespace knickets
