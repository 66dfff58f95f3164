/*
 * Draws one quest slot as a card and passes button taps on to the quest controller. Initialize
 * binds the slot; until then the drawing and tap methods do nothing. Redraw rewrites the whole
 * card when a slot is bound, when the card is enabled and at each OnReloadSlots, while Update
 * refreshes only the time texts every frame. The tap methods do not redraw the card themselves, so
 * changes reach it through that signal.
 */
#include "progression/quests/quest_cell.hpp"

#include <algorithm>

#include "engine/text/text.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/core/enum_names.hpp"
#include "framework/localization/localization.hpp"
#include "framework/localization/term_format.hpp"
#include "framework/panels/panel_manager.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/quests/quest_panel.hpp"
#include "progression/quests/quest_slot.hpp"
#include "progression/quests/quest_sub_panel.hpp"
#include "progression/tutorial/master_calls.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

namespace quest_cell_draw {

// Update comes through here every frame for the time texts, so an unchanged string is dropped
// before it reaches the text object. A missing text is skipped.
void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get(); t && t->text != value) t->SetText(std::move(value));
}

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.Get()) o->SetActive(shown);
}

// A term with no translation becomes an empty pattern rather than an error.
std::string Term(const std::string& term, const std::string& value) {
    return FormatTerm(Localization::Get(term).value_or(""), {value});
}

}  // namespace quest_cell_draw

std::string GiverName(ObjectiveCharacter giver) {
    // Chinese screens show no names.
    if (Localization::CurrentLanguage() == "Chinese") return "";
    return Localization::Get("CharacterName/" + EnumText(giver)).value_or("");
}

void QuestCell::Initialize(QuestSlot& slot) {
    // DrawTimes leaves this marker alone for an empty daily or event slot, so a card that starts
    // out empty relies on it being hidden here.
    quest_cell_draw::SetShown(unlimitedMarker, false);
    // Borrowed, not owned: the slot must outlive the card or be replaced by another Initialize.
    slot_ = &slot;
    if (!questSubPanel) questSubPanel = Host().GetInParent<QuestSubPanel>();
    Redraw();
}

void QuestCell::OnEnable() {
    if (QuestController* quests = QuestController::Instance()) quests->OnReloadSlots.Add(*this, &QuestCell::Redraw);
    // A disabled card is not subscribed and misses reloads, so it catches up here. On a first
    // enable before Initialize there is no slot to draw yet.
    if (slot_) Redraw();
}

void QuestCell::OnDisable() {
    if (QuestController* quests = QuestController::Instance()) quests->OnReloadSlots.Remove(*this, &QuestCell::Redraw);
}

void QuestCell::Redraw() {
    if (!slot_) return;
    const bool empty = slot_->IsEmpty();
    // An empty slot never counts as complete, so it shows neither the claim nor the play button. A
    // held quest shows exactly one of the two.
    const bool complete = !empty && slot_->IsComplete();
    const bool persistent = slot_->Category() == ObjectiveCategory::Persistent;
    quest_cell_draw::SetShown(questLook, !empty);
    quest_cell_draw::SetShown(emptyLook, empty);
    // A card outside the quest screen, as at the end of a round, takes its portraits from the screen.
    if (const QuestSubPanel* page = questSubPanel ? questSubPanel.Get() : QuestSubPanel::Find())
        if (engine::UiImage* portrait = questGiverImage.Get()) {
            portrait->sprite = page->GetQuestGiverSprite(slot_->QuestGiver());
            portrait->SetDirty();
        }
    quest_cell_draw::SetText(questGiverText, empty ? "" : GiverName(slot_->QuestGiver()));
    quest_cell_draw::SetText(requirementText, empty ? "" : slot_->RequirementString());
    quest_cell_draw::SetText(progressText, empty ? "" : slot_->ProgressString());
    quest_cell_draw::SetText(rewardText, empty ? "" : slot_->RewardString());
    quest_cell_draw::SetShown(claimButton, complete);
    quest_cell_draw::SetShown(playButton, !empty && !complete);
    // Skipping is for the long-running quest; the tutorial's own quest cannot be skipped.
    quest_cell_draw::SetShown(skipButton, !empty && !complete && persistent && !TutorialManager::Active());
    // Only on the empty look of a daily cell: it gives up the quest it holds.
    quest_cell_draw::SetShown(unlimitedButton, empty && !persistent && !slot_->UnlimitedQuestsActive());
    if (showFill) {
        const int requirement = slot_->Requirement();
        // With 5 of 20 done the bar gets 0.25, and 30 of 20 is clamped to 1. A held quest with a
        // requirement of 0 or less shows a full bar and avoids the division; an empty slot shows
        // 0.
        showFill(empty || requirement <= 0
                     ? (empty ? 0.0f : 1.0f)
                     : std::clamp(slot_->Progress() / static_cast<float>(requirement), 0.0f, 1.0f));
    }
    DrawTimes();
}

void QuestCell::Update() {
    if (slot_) DrawTimes();
}

// Needs a bound slot; both callers check for one. Each branch writes only the text of the look in
// use: the next-quest time when empty, the expiry or unlimited time otherwise.
void QuestCell::DrawTimes() {
    if (slot_->Category() == ObjectiveCategory::Persistent) {
        quest_cell_draw::SetShown(unlimitedMarker, false);
        quest_cell_draw::SetText(timeText, "");
        return;
    }
    const std::string left = slot_->TimeLeftString();
    if (slot_->IsEmpty()) {
        quest_cell_draw::SetText(nextTimeText, quest_cell_draw::Term("QuestPanel/NextQuest", left));
        return;
    }
    const bool unlimited = slot_->UnlimitedQuestsActive();
    quest_cell_draw::SetText(
        timeText, quest_cell_draw::Term(unlimited ? "QuestPanel/UnlimitedTime" : "QuestPanel/ExpireTime", left));
    quest_cell_draw::SetShown(unlimitedMarker, unlimited);
}

void QuestCell::Claim() {
    QuestController* quests = QuestController::Instance();
    // Tested again at the tap, because the button reflects the last Redraw and the slot may have
    // changed since.
    if (!quests || !slot_ || !slot_->IsComplete() || slot_->Status() == QuestStatus::Claimed) return;
    quests->ClaimSlot(*slot_);
    // Raised after ClaimSlot returns, so listeners run once the controller has dealt with the
    // slot.
    OnClaim.Raise();
}

void QuestCell::Play() {
    if (!slot_ || !slot_->Quest()) return;
    if (PanelManager* panels = PanelManager::Instance()) panels->HidePanel<QuestPanel>();
    TutorialManager* tutorial = TutorialManager::Instance();
    // Read once before any place is loaded, so the override test and the trigger below act on the
    // same answer.
    const bool tutorialActive = tutorial && tutorial->IsTutorialActive();
    // A quest for no place in particular loads nothing.
    const Scenes scene = slot_->Quest()->scenes;
    // An active tutorial with QuestPlayButtonOverride set keeps the player here; the trigger below
    // is still sent.
    if (!(tutorialActive && tutorial->QuestPlayButtonOverride) && scene != Scenes::None) master_calls::LoadPlace(scene);
    if (tutorialActive) tutorial->TriggerTutorialStateUpdate(TutorialStateTriggers::OnQuestPlayButtonPressed);
}

void QuestCell::Skip() {
    // Whether a skip is on offer is decided by the button's visibility in Redraw; here only the
    // controller and the slot are checked.
    if (QuestController* quests = QuestController::Instance(); quests && slot_) quests->SkipSlot(*slot_);
}

void QuestCell::Unlimited() {
    if (QuestController* quests = QuestController::Instance(); quests && slot_)
        quests->UnlimitedDailyQuests(*slot_, UNLIMITED_COST);
}

void QuestCell::TestAddProgress() {
    if (!slot_ || !slot_->Quest()) return;
    // Passing the quest's own scene makes the credit match this slot. Any other slot with the same
    // objective and scene gains the same amount.
    if (QuestController* quests = QuestController::Instance())
        quests->AddProgress(slot_->Quest()->objectiveType, slot_->Quest()->scenes, static_cast<int>(TEST_PROGRESS));
}

}  // namespace knickets
