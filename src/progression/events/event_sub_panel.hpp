#pragma once
// The event tab of the quest panel: today's event quest and the walk along the event's path; near the
// end, an offer to buy the prize out with gems; and while no event runs, a "coming soon" card.
#include <string>

#include "engine/core/ref.hpp"
#include "engine/scene/object.hpp"
#include "framework/panels/tab_sub_panel.hpp"

namespace engine {
class Text;
}

namespace knickets {

class QuestCell;

class EventSubPanel : public TabSubPanel {
public:
    // Set when the tab is built.
    engine::Ref<QuestCell> _questCell;
    engine::Ref<engine::Object> ActivePanel;
    engine::Ref<engine::Object> ComingSoonPanel;
    engine::Ref<engine::Object> BuyOutPanel;
    engine::Ref<engine::Text> TimeRemainingBeforeLock;
    engine::Ref<engine::Text> BuyOutTimeRemaining;
    engine::Ref<engine::Text> BuyOutBodyText;
    engine::Ref<engine::Text> BuyOutButtonText;
    /// Shown on the coming-soon card when the game has no backend to ask, or it did not answer.
    engine::Ref<engine::Text> comingSoonText;
    /// What holds the quest cell: shown while an event runs, in both of its looks.
    engine::Ref<engine::Object> questCellHolder;
    std::string buyOutBodyTemplate;    // a term; {0} is the price
    std::string buyOutButtonTemplate;  // a term; {0} is the price

    static constexpr const char* OFFLINE_TERM = "EventSubPanel/NeedsBackend";
    static constexpr const char* COMING_SOON_TERM = "EventSubPanel/ComingSoon";

    void OnShow() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    void BuyOutPressed();
    void SkipQuest();
    /// Draws the look of the event's state.
    void Refresh();

private:
    void UpdateTimes();
};

}  // namespace knickets
