/*
 * Ties a marker in the world to the quest slot for its scene. Initialise runs at Start and again
 * at every OnReloadSlots, choosing the slot by street or by game. This base class hides the look
 * during the tutorial but never shows it; drawing and tap checks are helpers for subclasses to
 * call.
 */
#include "progression/quests/quest_holder.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "framework/services/master_controller.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/quests/quest_slot.hpp"
#include "progression/quests/quest_sub_panel.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

engine::SpriteRef QuestHolder::PortraitOf(const QuestSlot& slot) {
    const QuestSubPanel* page = QuestSubPanel::Find();
    return page ? page->GetQuestGiverSprite(slot.QuestGiver()) : nullptr;
}

void QuestHolder::Start() {
    // The cast picks the overload without arguments. As it is virtual, a subclass's override is
    // what runs on each reload.
    if (QuestController* quests = QuestController::Instance())
        quests->OnReloadSlots.Add(*this, static_cast<void (QuestHolder::*)()>(&QuestHolder::Initialise));
    Initialise();
}

void QuestHolder::OnDestroy() {
    if (QuestController* quests = QuestController::Instance(); quests && quests->OnReloadSlots.HasListeners())
        quests->OnReloadSlots.RemoveAll(this);
}

void QuestHolder::ApplyTutorialRule() {
    // Sampled only when an Initialise runs, so a tutorial that starts or ends takes effect at the
    // next one.
    interactable_ = !TutorialManager::Active();
}

void QuestHolder::ShowLook(bool shown) {
    if (engine::Object* o = look.Get()) o->SetActive(shown);
}

void QuestHolder::Initialise() {
    ApplyTutorialRule();
    if (!interactable_) ShowLook(false);
    QuestController* quests = QuestController::Instance();
    if (!quests) return;
    // A street or game scene replaces slot_ with the lookup's result, which may be null, even when
    // a slot was just passed in. With any other scene the current slot stays.
    if (static_cast<int>(scene) >= FIRST_STREET_VALUE)
        slot_ = quests->GetActiveQuestSlotByStreet(scene);
    else if (IsGame(scene))
        slot_ = quests->GetActiveQuestSlotByScene(scene);
}

void QuestHolder::Initialise(engine::Object&) {
    Initialise();
}

void QuestHolder::Initialise(QuestSlot* questSlot) {
    slot_ = questSlot;
    Initialise();
}

void QuestHolder::Initialise(engine::Object&, QuestSlot* questSlot, engine::Object*) {
    ApplyTutorialRule();
    if (!interactable_) ShowLook(false);
    // No lookup follows, so the given slot holds until the next plain Initialise.
    slot_ = questSlot;
}

void QuestHolder::CompleteQuest() {
    Initialise();
}

// Needs a non-null slot_. For a complete quest already claimed, passing true hides both icons,
// while false still shows the done icon.
void QuestHolder::DrawSlot(bool completeNeedsUnclaimed) {
    questSprite = PortraitOf(*slot_);
    // Without a portrait the renderer keeps its previous sprite, though questSprite is now null.
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get(); renderer && questSprite)
        renderer->sprite = questSprite;
    const bool complete = slot_->IsComplete() && (!completeNeedsUnclaimed || slot_->Status() != QuestStatus::Claimed);
    if (engine::Object* icon = questUpdateIcon.Get()) icon->SetActive(slot_->IsActive() && !slot_->IsComplete());
    if (engine::Object* icon = questCompleteIcon.Get()) icon->SetActive(complete);
}

bool QuestHolder::MayOpen() const {
    if (!interactable_ || !slot_ || slot_->IsEmpty()) return false;
    const MasterController* master = MasterController::Instance();
    // With no master controller the UI counts as unlocked.
    return !(master && master->IsUILocked(Host()));
}

}  // namespace knickets
