#pragma once
// One quest in a list: what it asks, how far along it is, and its claim button.
#include "engine/core/ref.hpp"
#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace engine {
class Text;
}

namespace knickets {

class QuestSlot;

class QuestCell : public engine::Component {
public:
    static constexpr int UNLIMITED_COST = 10;  // gems for a day of fresh daily quests

    // Set when the cell is built; any of them may be missing.
    engine::Ref<engine::Text> requirementText;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Object> claimButton;
    engine::Ref<engine::Object> playButton;
    engine::Ref<engine::Object> skipButton;
    engine::Ref<engine::Object> unlimitedButton;
    engine::Ref<engine::Object> emptyLook;  // shown while the slot waits for its next quest
    /// Fraction of the requirement done, 0 to 1, for the cell's bar.
    std::function<void(float)> showFill;

    engine::Signal<> OnClaim;
    void Initialize(QuestSlot& slot);
    void Redraw();
    QuestSlot* Slot() const { return slot_; }

    void Claim();
    void Play();
    void Skip();
    void Unlimited();

    void OnEnable() override;
    void OnDisable() override;

private:
    QuestSlot* slot_ = nullptr;
};

}  // namespace knickets
