#pragma once
// One quest in a list: what it asks, how far along it is, who asks it, and its buttons. The quests
// page, the event page and the end of a round all show quests with it.
#include <functional>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "progression/quests/objective_type.hpp"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace knickets {

class QuestSlot;
class QuestSubPanel;

/// The giver's name in the current language; none on Chinese screens.
std::string GiverName(ObjectiveCharacter giver);

class QuestCell : public engine::Component {
public:
    static constexpr int UNLIMITED_COST = 10;  // gems for a day of fresh daily quests
    static constexpr float TEST_PROGRESS = 1000;

    // Set when the cell is built; any of them may be missing.
    engine::Ref<QuestSubPanel> questSubPanel;  // the page whose portraits it draws from
    engine::Ref<engine::Text> requirementText;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Text> timeText;        // how long the quest has left
    engine::Ref<engine::Text> nextTimeText;    // on the empty look: when the next one comes
    engine::Ref<engine::Text> questGiverText;  // the giver's name
    engine::Ref<engine::UiImage> questGiverImage;
    engine::Ref<engine::Object> claimButton;
    engine::Ref<engine::Object> playButton;
    engine::Ref<engine::Object> skipButton;       // persistent quests only
    engine::Ref<engine::Object> unlimitedButton;  // on the empty look of a daily cell
    engine::Ref<engine::Object> unlimitedMarker;  // while unlimited quests run
    engine::Ref<engine::Object> emptyLook;        // shown while the slot waits for its next quest
    engine::Ref<engine::Object> questLook;        // shown while it holds a quest
    /// Fraction of the requirement done, 0 to 1, for the cell's bar.
    std::function<void(float)> showFill;

    engine::Signal<> OnClaim;
    void Initialize(QuestSlot& slot);
    void Redraw();
    void Reload() { Redraw(); }
    QuestSlot* Slot() const { return slot_; }

    void Claim();
    void Play();
    void Skip();
    void Unlimited();
    /// For trying a quest out: as if it had been done many times.
    void TestAddProgress();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void DrawTimes();
    QuestSlot* slot_ = nullptr;
};

}  // namespace knickets
