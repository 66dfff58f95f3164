/*
 * Ties a street bubble to a quest slot, a giver and a walking figure. Start subscribes to the
 * pop-up's closing and to slot reloads, and OnDestroy undoes both. A reload decides whether the
 * bubble shows, and LateUpdate keeps it over its target. A tap stops the figure and pans the
 * camera, and the pop-up's closing signal lets the figure walk again.
 */
#include "progression/quests/quest_holder_street.hpp"

#include "framework/panels/panel_manager.hpp"
#include "framework/services/master_controller.hpp"
#include "hub/streets/camera_pan.hpp"
#include "hub/streets/hub_controller.hpp"
#include "hub/streets/hub_knicket.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/quests/quest_popup_panel.hpp"
#include "progression/quests/quest_slot.hpp"
#include "progression/quests/quest_world.hpp"

namespace knickets {

namespace street_giver {

QuestPopupPanel* Popup() {
    PanelManager* panels = PanelManager::Instance();
    return panels ? panels->GetPanel<QuestPopupPanel>() : nullptr;
}

CameraPan* StreetCamera() {
    HubController* hub = HubController::Instance();
    return hub ? hub->cameraPanner.Get() : nullptr;
}

}  // namespace street_giver

void QuestHolderStreet::Start() {
    if (QuestPopupPanel* popup = street_giver::Popup()) popup->OnClosed.Add(*this, &QuestHolderStreet::OnClosePanel);
    if (QuestController* quests = QuestController::Instance())
        quests->OnReloadSlots.Add(*this, &QuestHolderStreet::Reload);
    Reload();
}

void QuestHolderStreet::OnDestroy() {
    if (QuestPopupPanel* popup = street_giver::Popup()) popup->OnClosed.RemoveAll(this);
    if (QuestController* quests = QuestController::Instance()) quests->OnReloadSlots.RemoveAll(this);
}

void QuestHolderStreet::Initialise(engine::Object& target, QuestSlot* questSlot, engine::Object* figure) {
    QuestHolder::Initialise(target, questSlot, figure);
    followTarget = target;
    knicket = figure;
    // The giver is fixed here and Reload compares the slot against it, so it must be set first.
    // When a refill brings another giver, this bubble hides.
    if (questSlot) character = questSlot->QuestGiver();
    Reload();
}

void QuestHolderStreet::Reload() {
    ApplyTutorialRule();
    if (!slot_ || slot_->IsEmpty()) {
        ShowLook(false);
        return;
    }
    DrawSlot(true);
    // A quest for a place with no shop has no street; after a refill the slot may hold one.
    const MasterController* master = MasterController::Instance();
    const Scenes here = master ? master->currentGame : Scenes::None;
    const Scenes street = slot_->Quest() ? quest_world::ShopStreet(slot_->Quest()->scenes) : Scenes::None;
    // The test against None matters: with no MasterController, here is None too, and a quest
    // without a street would otherwise match it.
    ShowLook(slot_->QuestGiver() == character && street != Scenes::None && street == here);
}

// Runs after the frame's ordinary updates, so the bubble does not trail a moving figure. With the
// default offset, a target at (5, 0, 2) puts it at (5, 3, 2).
void QuestHolderStreet::LateUpdate() {
    if (const engine::Object* target = followTarget.Get())
        Xform().SetPosition(target->transform.Position() + followOffset);
}

void QuestHolderStreet::OpenQuestPopupPanel() {
    if (!MayOpen() || !look || !look->ActiveSelf()) return;
    // Camera and pop-up are both looked up before the figure is stopped, so giving up here leaves
    // it walking.
    CameraPan* pan = street_giver::StreetCamera();
    QuestPopupPanel* popup = street_giver::Popup();
    if (!pan || !popup) return;
    LetWalk(false);
    popupOpen_ = true;
    pan->PanToPosition(Xform().Position(), [self = engine::Ref<QuestHolderStreet>(this)] {
        QuestHolderStreet* holder = self.Get();
        QuestPopupPanel* shown = street_giver::Popup();
        if (!holder || !shown || !holder->slot_) return;
        shown->InitialiseShow(holder, *holder->slot_);
    });
}

void QuestHolderStreet::CompleteQuest() {
    // The pop-up claims the slot before it calls this, so the Reload that follows finds the slot
    // empty and hides the bubble.
    QuestHolder::CompleteQuest();
    Reload();
}

void QuestHolderStreet::OnClosePanel() {
    // Each street holder that subscribed hears the same signal; the flag lets just the one that
    // was tapped release its figure.
    if (!popupOpen_) return;
    popupOpen_ = false;
    LetWalk(true);
}

void QuestHolderStreet::LetWalk(bool walk) {
    if (engine::Object* figure = knicket.Get())
        if (HubKnicket* walker = figure->Get<HubKnicket>()) walker->Interact(walk);
}

}  // namespace knickets
