/*
 * Keeps a town-map marker in step with its quest slot and turns a tap into a camera pan that ends
 * in the quest pop-up. The slot comes in through the overload that takes one, which stores it and
 * runs the plain Initialise to redraw. The pop-up gets this marker as its holder, so a claim can
 * report back to it.
 */
#include "progression/quests/quest_holder_overworld.hpp"

#include "framework/panels/panel_manager.hpp"
#include "hub/town/overworld_camera_ray_caster.hpp"
#include "progression/quests/quest_popup_panel.hpp"
#include "progression/quests/quest_slot.hpp"

namespace knickets {

void QuestHolderOverworld::Initialise() {
    ApplyTutorialRule();
    if (!slot_ || slot_->DisableSlot || slot_->IsEmpty()) {
        ShowLook(false);
        return;
    }
    ShowLook(true);
    DrawSlot(false);
}

void QuestHolderOverworld::Initialise(QuestSlot* questSlot) {
    slot_ = questSlot;
    Initialise();
}

void QuestHolderOverworld::OpenQuestPopupPanel() {
    if (!MayOpen() || !look || !look->ActiveSelf()) return;
    OverworldCameraRayCaster* caster = OverworldCameraRayCaster::Instance();
    if (!caster) return;
    const engine::Vec3 at = Xform().Position() + engine::Vec3{0, 0, PAN_DEPTH_OFFSET};
    // The callback holds a Ref, not a bare this, and checks marker, pop-up and slot again, as each
    // may be gone once the pan ends.
    caster->PanToPosition(at, [self = engine::Ref<QuestHolderOverworld>(this)] {
        QuestHolderOverworld* holder = self.Get();
        PanelManager* panels = PanelManager::Instance();
        QuestPopupPanel* popup = panels ? panels->GetPanel<QuestPopupPanel>() : nullptr;
        if (holder && popup && holder->slot_) popup->InitialiseShow(holder, *holder->slot_);
    });
}

}  // namespace knickets
