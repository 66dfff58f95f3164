/*
 * Runs a map marker that is either shut or open, according to a flag in the unlock manager. Start
 * records the street's own colours and shades them if it is shut; a tap then goes to the ordinary
 * marker or leads to the locket panel. UnlockStreet sets the flag, plays the change and pans into
 * the street. Each shade is worked out from the colours in looks_, so repeated tints do not build
 * up.
 */
#include "hub/hushlets/hub_interactable_hushlets_overworld.hpp"

#include "economy/collection/unlock_manager.hpp"
#include "engine/anim/sequence.hpp"
#include "engine/anim/tween.hpp"
#include "engine/scene/object.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/services/master_controller.hpp"
#include "hub/hushlets/hushlets_locket_panel.hpp"
#include "hub/town/overworld_camera_ray_caster.hpp"

namespace knickets {

bool HubInteractableHushletsOverworld::StreetUnlocked() {
    MasterController* master = MasterController::Instance();
    return master && master->GetUnlockManager().HushletsStreetIsUnlocked().Value();
}

void HubInteractableHushletsOverworld::Start() {
    // Colours have to be read before Tint(0) runs, or the grey would be recorded as the street's
    // own.
    if (engine::Object* look = streetSprite.Get())
        for (engine::MeshRenderer* r : look->GetAllInChildren<engine::MeshRenderer>(true))
            looks_.emplace_back(engine::Ref<engine::MeshRenderer>(r), r->OwnMaterial().color);
    if (StreetUnlocked()) {
        if (engine::Object* lock = lockedSpriteGO.Get()) lock->SetActive(false);
    } else {
        Tint(0);
    }
    HubInteractableOverworld::Start();  // the marker's own start, with its quest slots
}

// With lockedColor.r at 0.5, an own red of 0.8 becomes 0.4 at t = 0, 0.6 at t = 0.5 and 0.8 at t =
// 1. Alpha keeps its own value.
void HubInteractableHushletsOverworld::Tint(float t) {
    for (auto& [ref, own] : looks_)
        if (engine::MeshRenderer* r = ref.Get()) {
            r->OwnMaterial().color = {engine::Lerp(own.r * lockedColor.r, own.r, t),
                                      engine::Lerp(own.g * lockedColor.g, own.g, t),
                                      engine::Lerp(own.b * lockedColor.b, own.b, t), own.a};
        }
}

void HubInteractableHushletsOverworld::Interact() {
    if (StreetUnlocked()) {
        HubInteractableOverworld::Interact();
        return;
    }
    OverworldCameraRayCaster* caster = OverworldCameraRayCaster::Instance();
    auto showLockets = [] {
        if (PanelManager* panels = PanelManager::Instance()) panels->ShowPanel<HushletsLocketPanel>();
    };
    // A map held still by its lock cannot pan there first; the lockets show all the same.
    if (caster && !caster->IsPanningLocked())
        caster->PanToStreet(street, showLockets);
    else
        showLockets();
}

void HubInteractableHushletsOverworld::UnlockStreet() {
    MasterController* master = MasterController::Instance();
    if (!master || StreetUnlocked()) return;
    // The flag is set before the show starts, so the street counts as open even if the show is cut
    // short, and a repeated call stops at the test above.
    master->GetUnlockManager().HushletsStreetIsUnlocked().SetValue(true);  // saved at once
    engine::Sequence& show = engine::Tween::Sequence();
    if (lockedSpriteGO) show.Append(engine::Tween::Scale(lockedSpriteGO, LOCK_GROW, LOCK_GROW_SECONDS));
    show.Join(engine::Tween::Value(this, 0, 1, COLOUR_SECONDS, [this](float t) { Tint(t); }));
    if (lockedSpriteGO) show.Append(engine::Tween::Scale(lockedSpriteGO, 0.f, LOCK_SHRINK_SECONDS));
    // Holds a Ref instead of `this`, since the marker may be gone when the sequence gets here.
    show.AppendCallback([self = engine::Ref<HubInteractableHushletsOverworld>(this)] {
        HubInteractableHushletsOverworld* marker = self.Get();
        OverworldCameraRayCaster* caster = OverworldCameraRayCaster::Instance();
        // Like every pan on the map, this one does nothing while the map's panning lock is set.
        if (marker && caster) caster->PanToStreetAndOpen(marker->street);
    });
    if (engine::Object* sparkle = unlockParticleGO.Get()) sparkle->SetActive(true);
    if (engine::Object* lock = lockedSpriteGO.Get()) lock->SetActive(false);
}

}  // namespace knickets
