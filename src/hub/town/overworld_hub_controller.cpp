/*
 * Runs the player's arrival in the town and listens for purchases. InitGame settles where the
 * camera stands, while Start resumes a tutorial and then tries the Hushlets street, the starter
 * pack and the visit notice in that order; the first of these to take over ends the chain.
 * Singletons reached through Instance() are checked for null, so a missing one skips its step.
 * Purchase news comes on a separate path, open from OnEnable to OnDisable.
 */
#include "hub/town/overworld_hub_controller.hpp"

#include "economy/collection/unlock_manager.hpp"
#include "economy/gifts/gift_controller.hpp"
#include "economy/profile/player_controller.hpp"
#include "economy/store/iap_panel.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/purchases/qf_iap_manager.hpp"
#include "framework/services/master_controller.hpp"
#include "hub/hushlets/hub_interactable_hushlets_overworld.hpp"
#include "hub/hushlets/hushlets_locket_panel.hpp"
#include "hub/town/hub_interactable_overworld.hpp"
#include "hub/town/overworld_camera_ray_caster.hpp"
#include "progression/account/visit_notices.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

OverworldHubController* OverworldHubController::Instance() {
    return dynamic_cast<OverworldHubController*>(GameController::Instance());
}

engine::Object* OverworldHubController::GetLocationForStreet(Scenes street) {
    // Searches the loaded markers afresh on each call and keeps nothing; if two markers carry the
    // same street, the first one found wins.
    for (HubInteractableOverworld* marker : engine::FindObjectsOfType<HubInteractableOverworld>())
        if (marker->Street() == street) return &marker->Host();
    return nullptr;
}

void OverworldHubController::InitGame() {
    GameController::InitGame();
    const TutorialManager* tutorial = TutorialManager::Instance();
    // Without a tutorial manager the tutorial counts as inactive, so the camera still moves to the
    // last street.
    const bool tutorialActive = tutorial && tutorial->IsTutorialActive();
    MasterController* master = MasterController::Instance();
    // The book is remembered as the last "street" but has no marker in the town: coming back from it
    // leaves the camera where it was rather than reporting a missing street.
    if (!tutorialActive && master && master->LastPlayedStreet() != Scenes::None &&
        master->LastPlayedStreet() != Scenes::MyCollection)
        if (OverworldCameraRayCaster* caster = OverworldCameraRayCaster::Instance())
            caster->MoveToStreet(master->LastPlayedStreet());
}

void OverworldHubController::Start() {
    GameController::Start();
    if (ambientSound) QFAudioManager::Play(ambientSound, true, ambientMusicVolume);
    ResumeTutorial();
    if (OpenHushletsStreet()) return;  // not counted as a visit
    if (QuestController* quests = QuestController::Instance()) quests->CheckEventLevelForChristmas();
    if (OfferStarterPack()) return;  // nor is this one
    if (MasterController* master = MasterController::Instance()) {
        master->SetOverworldHubVisitCount(master->OverworldHubVisitCount() + 1);
        // The notice is given the count after this arrival was added, so a stored count of 0
        // reaches it as 1.
        StartRoutine(ShowVisitNoticeWhenEventsKnown(master->OverworldHubVisitCount()));
    }
}

// True means the flight has been asked for, not that the street is open yet: the marker opens it
// on arrival. Start relies on this result to hold back the starter pack and the visit notice while
// the camera flies.
bool OverworldHubController::OpenHushletsStreet() {
    MasterController* master = MasterController::Instance();
    if (!master || HubInteractableHushletsOverworld::StreetUnlocked()) return false;
    const UnlockManager& unlocks = master->GetUnlockManager();
    // Lockets are numbered from 1, so the loop includes LOCKETS itself; one that is still locked
    // ends the attempt.
    for (int locket = 1; locket <= HushletsLocketPanel::LOCKETS; ++locket)
        if (!unlocks.IsLocketUnlocked(locket)) return false;
    OverworldCameraRayCaster* caster = OverworldCameraRayCaster::Instance();
    if (!caster) return false;
    // The marker is looked up on arrival rather than captured now, so the callback holds no
    // pointer that could go stale during the flight.
    caster->PanToStreet(Scenes::HushletsStreet, [] {
        if (auto* marker = engine::FindObjectOfType<HubInteractableHushletsOverworld>()) marker->UnlockStreet();
    });
    return true;
}

bool OverworldHubController::OfferStarterPack() {
    MasterController* master = MasterController::Instance();
    if (!master) return false;
    UnlockManager& unlocks = master->GetUnlockManager();
    if (unlocks.IsStarterPackOfferLocked() || unlocks.StarterPackOfferShown()) return false;
    // Marked before the delayed panel opens, so while the flag holds a further call returns false
    // and Start goes on to count the visit.
    unlocks.SetStarterPackOfferShown(true);
    Invoke(STARTER_OFFER_DELAY, [this] { ShowIAPPanel(); });
    return true;
}

void OverworldHubController::ShowIAPPanel() {
    if (PanelManager* panels = PanelManager::Instance()) panels->ShowPanel<IAPPanel>();
}

void OverworldHubController::ResumeTutorial() {
    TutorialManager* tutorial = TutorialManager::Instance();
    if (!tutorial) return;
    // A resumed tutorial returns early and leaves showAds and the gift button untouched; they are
    // dealt with only when there is nothing to resume.
    if (tutorial->ResumeTutorialOnLaunch()) {
        tutorial->TriggerTutorialStateUpdate(TutorialStateTriggers::OnReturnToOverworld);
        return;
    }
    tutorial->showAds = true;
    if (GiftController* gifts = GiftController::Instance()) gifts->ShowGiftButton();
}

void OverworldHubController::OnEnable() {
    // The cast picks the IPurchaseListener base of this object, whose address may differ from that
    // of the controller. OnDisable makes the same cast, so both calls hand over the same pointer.
    QFIAPManager::RegisterListener(static_cast<IPurchaseListener*>(this));
}

void OverworldHubController::OnDisable() {
    QFIAPManager::UnregisterListener(static_cast<IPurchaseListener*>(this));
}

void OverworldHubController::OnPurchaseSuccess(const std::string& itemName) {
    engine::Log::Info("Buy store " + itemName);
    PlayerController* profile = PlayerController::Instance();
    if (itemName == "mystery_store") {
        if (profile) profile->SetGameUnlockFasionBoutique(true);
    } else if (itemName == "party_store") {
        engine::Log::Info("Party unlocked");
        if (profile) profile->SetGameUnlockItemHunt(true);
    } else {
        // Other items leave here, before the save at the end, because nothing in the profile was
        // changed for them.
        return;
    }
    if (profile) profile->SavePreferences();
}

}  // namespace knickets
