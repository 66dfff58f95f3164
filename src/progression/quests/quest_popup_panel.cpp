/*
 * Fills one reusable panel from a quest slot, holds the camera still while the panel is up, and
 * pays the reward on a claim. InitialiseShow must run before the panel is shown, because it sets
 * the slot, the holder and the camera that the later calls read. From there the player either
 * leaves for the quest's game or claims, which goes through QuestController, then the holder, then
 * Close.
 */
#include "progression/quests/quest_popup_panel.hpp"

#include "engine/text/text.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/services/master_controller.hpp"
#include "hub/streets/hub_controller.hpp"
#include "hub/town/overworld_camera_ray_caster.hpp"
#include "progression/quests/quest_cell.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/quests/quest_holder.hpp"
#include "progression/quests/quest_slot.hpp"
#include "progression/tutorial/master_calls.hpp"

namespace knickets {

namespace quest_popup_draw {

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    // An unchanged text is skipped, so Update can call this each frame and touch the label only
    // when the string differs.
    if (engine::Text* t = text.Get(); t && t->text != value) t->SetText(std::move(value));
}

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.Get()) o->SetActive(shown);
}

}  // namespace quest_popup_draw

QuestHolder* QuestPopupPanel::CurrentQuestHolder() const {
    // Gives null when no holder was set or the one that was set has since been destroyed.
    return dynamic_cast<QuestHolder*>(currentQuestHolder_.Get());
}

void QuestPopupPanel::InitialiseShow(QuestHolder* questHolder, QuestSlot& questSlot) {
    // Only the address is kept, so the slot must outlive the panel's use of it. A slot refilled
    // while the panel is open changes what the countdown and the play button read, but not the
    // other labels.
    slot_ = &questSlot;
    currentQuestHolder_ = questHolder ? static_cast<engine::Component*>(questHolder) : nullptr;
    // Cleared for each new quest; left true from an earlier claim, it would block the next one.
    closedByClaim_ = false;
    const bool empty = questSlot.IsEmpty();
    quest_popup_draw::SetText(knicketNameLabel, empty ? "" : GiverName(questSlot.QuestGiver()));
    quest_popup_draw::SetText(progressLabel, empty ? "" : questSlot.ProgressString());
    quest_popup_draw::SetText(descriptionLabel, empty ? "" : questSlot.RequirementString());
    quest_popup_draw::SetText(rewardLabel, empty ? "" : questSlot.RewardString());
    quest_popup_draw::SetText(claimRewardLabel, empty ? "" : questSlot.RewardString());
    if (engine::Text* expire = expireTimeLabel.Get()) {
        // A persistent quest has no deadline: its TimeLeft is TimeSpan::Max, so the countdown is
        // hidden.
        expire->Host().SetActive(questSlot.Category() != ObjectiveCategory::Persistent);
        quest_popup_draw::SetText(expireTimeLabel, questSlot.TimeLeftString());
    }
    if (engine::UiImage* picture = portrait.Get())
        if (engine::SpriteRef sprite = QuestHolder::PortraitOf(questSlot)) {
            picture->sprite = sprite;
            picture->SetDirty();
        }
    if (BetterButton* play = button.Get()) {
        // The panel is reused, so the handler from the last quest has to go first, or one click
        // would load the place twice.
        play->OnClickHandler().Clear();
        // Only a game can be gone to from here; a quest for the cafe or for anywhere has a quiet button.
        if (!empty && IsGame(questSlot.Quest()->scenes))
            play->OnClickHandler().Add(*this, &QuestPopupPanel::PlayQuestGame);
    }
    // An empty slot shows neither half. This also covers a claimed quest, which still counts as
    // complete.
    const bool complete = !empty && questSlot.IsComplete();
    quest_popup_draw::SetShown(activeQuest, !empty && !complete);
    quest_popup_draw::SetShown(completeQuest, complete);
    // Must be set before Show, since OnShow and OnHide both choose by it which camera to hold or
    // release.
    overworldCamera_ = OverworldCameraRayCaster::Instance();
    // Already open for another marker: it goes, then comes back with this quest.
    if (isBeingPresented)
        HideThenDo(*this, [this] { Show(); });
    else
        Show();
}

void QuestPopupPanel::PlayQuestGame() {
    if (slot_ && slot_->Quest()) master_calls::LoadPlace(slot_->Quest()->scenes);
}

void QuestPopupPanel::Update() {
    if (slot_ && !slot_->IsEmpty()) quest_popup_draw::SetText(expireTimeLabel, slot_->TimeLeftString());
}

// Used when no town camera was found on opening. The current scene then decides whose panning is
// switched, and true means panning is off.
void QuestPopupPanel::FreezeWorld(bool frozen) {
    const MasterController* master = MasterController::Instance();
    if (master && master->currentGame == Scenes::Pipwick) {
        if (OverworldCameraRayCaster* town = OverworldCameraRayCaster::Instance()) town->DisableCameraPanning(frozen);
    } else if (HubController* street = HubController::Instance()) {
        street->DisableCameraPanning(frozen);
    }
}

void QuestPopupPanel::OnShow() {
    Panel::OnShow();
    if (OverworldCameraRayCaster* town = overworldCamera_.Get())
        town->DisableCameraPanning(true);
    else
        FreezeWorld(true);
}

void QuestPopupPanel::OnHide() {
    Panel::OnHide();
    if (PanelManager* panels = PanelManager::Instance()) panels->RemoveActivePanel(*this);
    // Mirrors OnShow, so the camera that was stopped is the one released. The town path returns
    // before OnClosed; street holders wait for that signal to let their figures walk.
    if (OverworldCameraRayCaster* town = overworldCamera_.Get()) {
        town->DisableCameraPanning(false);
        return;
    }
    FreezeWorld(false);
    OnClosed.Raise();
}

void QuestPopupPanel::CompleteQuest() {
    // A second tap while the pop-up hides finds no marker, and a quest already paid stays paid.
    QuestHolder* holder = CurrentQuestHolder();
    if (!slot_ || closedByClaim_ || !holder || !slot_->IsComplete() || slot_->Status() == QuestStatus::Claimed) return;
    // The claim comes before the holder is told, so a holder that redraws itself already sees a
    // claimed slot.
    if (QuestController* quests = QuestController::Instance()) quests->ClaimSlot(*slot_);
    closedByClaim_ = true;
    holder->CompleteQuest();
    currentQuestHolder_ = nullptr;
    Close();
}

}  // namespace knickets
