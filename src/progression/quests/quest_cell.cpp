#include "progression/quests/quest_cell.hpp"

#include <algorithm>

#include "engine/text/text.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/quests/quest_slot.hpp"
#include "progression/tutorial/master_calls.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

namespace {

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void QuestCell::Initialize(QuestSlot& slot) {
    slot_ = &slot;
    Redraw();
}

void QuestCell::OnEnable() {
    if (QuestController* quests = QuestController::Instance()) quests->OnReloadSlots.Add(*this, &QuestCell::Redraw);
    if (slot_) Redraw();
}

void QuestCell::OnDisable() {
    if (QuestController* quests = QuestController::Instance()) quests->OnReloadSlots.Remove(*this, &QuestCell::Redraw);
}

void QuestCell::Redraw() {
    if (!slot_) return;
    const bool empty = slot_->IsEmpty();
    const bool complete = !empty && slot_->IsComplete();
    const bool daily = slot_->Category() == ObjectiveCategory::Daily;
    SetText(requirementText, empty ? "" : slot_->RequirementString());
    SetText(progressText, empty ? "" : slot_->ProgressString());
    SetText(rewardText, empty ? "" : slot_->RewardString());
    SetText(timeText, slot_->Category() == ObjectiveCategory::Persistent ? "" : slot_->TimeLeftString());
    SetShown(emptyLook, empty);
    SetShown(claimButton, complete);
    SetShown(playButton, !empty && !complete);
    SetShown(skipButton, !empty && !complete);
    // Only on the empty look of a daily cell: it gives up the quest it holds.
    SetShown(unlimitedButton, empty && daily && !slot_->UnlimitedQuestsActive());
    if (showFill) {
        const int requirement = slot_->Requirement();
        showFill(empty || requirement <= 0
                     ? (empty ? 0.0f : 1.0f)
                     : std::clamp(slot_->Progress() / static_cast<float>(requirement), 0.0f, 1.0f));
    }
}

void QuestCell::Claim() {
    QuestController* quests = QuestController::Instance();
    if (!quests || !slot_ || !slot_->IsComplete() || slot_->Status() == QuestStatus::Claimed) return;
    quests->ClaimSlot(*slot_);
    OnClaim.Raise();
}

void QuestCell::Play() {
    if (!slot_ || !slot_->Quest()) return;
    TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial && tutorial->IsTutorialActive()) {
        tutorial->TriggerTutorialStateUpdate(TutorialStateTriggers::OnQuestPlayButtonPressed);
        if (tutorial->QuestPlayButtonOverride) return;
    }
    const Scenes scene = slot_->Quest()->scenes;
    if (IsGame(scene)) master_calls::LoadPlace(scene);
}

void QuestCell::Skip() {
    if (QuestController* quests = QuestController::Instance(); quests && slot_) quests->SkipSlot(*slot_);
}

void QuestCell::Unlimited() {
    if (QuestController* quests = QuestController::Instance(); quests && slot_)
        quests->UnlimitedDailyQuests(*slot_, UNLIMITED_COST);
}

}  // namespace knickets
