/*
 * Shows a locket only while it can be found here, and turns the first tap into an unlock. Interact
 * records the find, grows and shrinks the locket, then opens the locket panel.
 */
#include "hub/hushlets/locket.hpp"

#include "economy/collection/unlock_manager.hpp"
#include "engine/anim/sequence.hpp"
#include "engine/anim/tween.hpp"
#include "engine/scene/object.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/services/master_controller.hpp"
#include "hub/hushlets/hushlets_locket_panel.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

namespace {
UnlockManager* Unlocks() {
    MasterController* master = MasterController::Instance();
    return master ? &master->GetUnlockManager() : nullptr;
}
}  // namespace

void Locket::Start() {
    const UnlockManager* unlocks = Unlocks();
    const TutorialManager* tutorial = TutorialManager::Instance();
    // With no unlock manager the locket is hidden too, as nothing could tell whether this place is
    // in use.
    const bool hidden = !unlocks || !unlocks->IsLocketLocationUsed(locketLocationID) ||
                        unlocks->IsLocketUnlockedAtLocation(locketLocationID) ||
                        (tutorial && tutorial->IsTutorialActive());
    if (hidden) Host().SetActive(false);
}

void Locket::Interact() {
    if (found_) return;
    found_ = true;
    HubInteractableObject::Interact();
    // Recorded before the animation, so the find stands if that is cut short, and the panel at the
    // end already counts it.
    if (UnlockManager* unlocks = Unlocks()) unlocks->UnlockLocket(locketLocationID);
    engine::Sequence& show = engine::Tween::Sequence();
    show.Append(engine::Tween::Scale(Self(), GROW_SCALE, GROW_SECONDS));
    show.Append(engine::Tween::Scale(Self(), 0.f, SHRINK_SECONDS));
    show.AppendCallback([self = Self()] {
        if (engine::Object* o = self.Get()) o->SetActive(false);
        if (PanelManager* panels = PanelManager::Instance()) panels->ShowPanel<HushletsLocketPanel>();
    });
}

}  // namespace knickets
