#pragma once
// One quest up close, opened from a giver in a street or a marker on the town map: who asks, what,
// how far along, and a button to go and play it or to take its gems.
#include "engine/core/ref.hpp"
#include "engine/core/signal.hpp"
#include "engine/scene/object.hpp"
#include "framework/panels/panel.hpp"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace knickets {

class BetterButton;
class OverworldCameraRayCaster;
class QuestHolder;
class QuestSlot;

class QuestPopupPanel : public Panel {
public:
    // Set when the panel is built.
    engine::Ref<engine::Text> knicketNameLabel;
    engine::Ref<engine::Text> progressLabel;
    engine::Ref<engine::Text> descriptionLabel;
    engine::Ref<engine::Text> rewardLabel;
    engine::Ref<engine::Text> claimRewardLabel;
    engine::Ref<engine::Text> expireTimeLabel;
    engine::Ref<engine::UiImage> portrait;
    engine::Ref<BetterButton> button;  // play
    engine::Ref<engine::Object> activeQuest;
    engine::Ref<engine::Object> completeQuest;

    engine::Signal<> OnClosed;

    void InitialiseShow(QuestHolder* questHolder, QuestSlot& questSlot);
    /// The claim button: pays the quest once, tells the marker, and closes.
    void CompleteQuest();
    QuestSlot* Slot() const { return slot_; }
    QuestHolder* CurrentQuestHolder() const;

    void OnShow() override;
    void OnHide() override;
    void Update() override;

private:
    void PlayQuestGame();
    static void FreezeWorld(bool frozen);

    QuestSlot* slot_ = nullptr;
    engine::Ref<engine::Component> currentQuestHolder_;
    engine::Ref<OverworldCameraRayCaster> overworldCamera_;
    bool closedByClaim_ = false;
};

}  // namespace knickets
