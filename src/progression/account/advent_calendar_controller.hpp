#pragma once
// A door a day through the winter: the town's visit offers the next one, its reward is paid when it
// is opened, and the last door also gives a piece of cafe furniture. The calendar's end date is fixed.
#include <functional>
#include <string>
#include <vector>

#include "economy/gifts/reward.hpp"
#include "framework/observable/observable_pref.hpp"
#include "framework/render_view/renderer_character.hpp"
#include "framework/singleton/persistent_singleton.hpp"

namespace knickets {

class AdventCalendarController : public PersistentSingleton<AdventCalendarController> {
public:
    static constexpr const char* LAST_UNLOCK_DATE = "advent_calendar_last_unlock_date";
    static constexpr const char* UNLOCK_COUNT = "advent_calendar_unlock_count";
    /// No door opens on or after this local date.
    static constexpr int END_YEAR = 2018, END_MONTH = 1, END_DAY = 10;

    ObservablePrefDateTime lastUnlockDate;
    ObservablePrefInt unlockCount;
    std::vector<Reward> rewards;
    std::string calendarFurnitureId;
    std::vector<std::string> christmasTextKeys;
    RendererCharacter narrator = RendererCharacter::Pippa;
    /// Makes a piece of furniture the player's for good; the cafe sets it. Without it the id is only logged.
    std::function<void(const std::string& furnitureId)> unlockFurniture;
    /// Presents furniture as a gift to unwrap; the cafe sets it. Without it nothing is shown.
    std::function<void(const std::string& furnitureId)> showFurnitureGift;

    int UnlockCount() const { return unlockCount.Value(); }
    const std::vector<Reward>& Rewards() const { return rewards; }

    /// Shows the calendar and answers true when a door is due today.
    bool CheckAventCalendar();
    /// Whether a door is due, without showing anything.
    bool DoorDue() const;
    void ClaimReward();
    void MarkRewardClaimed();
    void FinishedAdvent();
    /// The event's introduction, a message a tap; then the quest panel opens on the event's page.
    void ShowEventSpeechBubble();

protected:
    void Initialize() override;
};

}  // namespace knickets
