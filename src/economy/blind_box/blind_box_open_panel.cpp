/*
 * Picks the figures for a request and hands them to the shared reveal. The UnlockKnickets forms
 * differ in how they draw; what they find goes to OpenBlindBags, which calls Configure to record
 * the figures and keep the completion, then Show. After the last figure the base class asks
 * OfferExtraKnicket, and a true answer keeps the panel up with the completion still held. From
 * there AwardBonusKnicket reveals one more figure under that same completion, or
 * CancelButtonPressed closes the panel and lets it run.
 */
#include "economy/blind_box/blind_box_open_panel.hpp"

#include "economy/blind_box/blind_box_panel.hpp"
#include "economy/collection/knicket_details_panel.hpp"
#include "economy/collection/knicket_manager.hpp"
#include "economy/collection/unlock_manager.hpp"
#include "engine/scene/object.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/services/master_controller.hpp"

namespace knickets {

// Asking for figures.

void BlindBoxOpenPanel::UnlockKnickets(KnicketUnlockSources source, std::function<void()> completeAction,
                                       int numberToUnlock) {
    if (numberToUnlock <= 0) return;
    MasterController* master = MasterController::Instance();
    if (!master) return;
    OpenBlindBags(master->GetUnlockManager().GetKnicketsBasedOnBlindBoxUnlockCount(numberToUnlock, false), source,
                  std::move(completeAction));
}

void BlindBoxOpenPanel::UnlockKnickets(KnicketUnlockSources source, std::function<void()> completeAction,
                                       StoreUnlockType specialUnlockType) {
    // Stays empty for a source other than Store and for StoreUnlockType::None; such a request ends
    // at the log line and never reaches OpenBlindBags.
    std::vector<Knicket> knickets;
    if (source == KnicketUnlockSources::Store) knickets = GetKnicketsForStorePurchase(specialUnlockType);
    // The VIP forms belong to the VIP screen, which opens its own figures through the count and team forms.
    if (knickets.empty()) {
        QFLog::Log("No Knickets to Unlock");
        return;
    }
    OpenBlindBags(std::move(knickets), source, std::move(completeAction));
}

void BlindBoxOpenPanel::UnlockKnickets(KnicketUnlockSources source, std::function<void()> completeAction,
                                       int numberToUnlock, const std::string& teamName, int season,
                                       const std::string& rarity) {
    if (numberToUnlock <= 0) return;
    MasterController* master = MasterController::Instance();
    if (!master) return;
    // The lookup may return no list at all. value_or turns that into an empty one, so
    // OpenBlindBags treats it like a draw that found nothing: the dialog, then the completion.
    OpenBlindBags(master->GetUnlockManager()
                      .GetKnicketsBasedOnTeamSeasonRarity(numberToUnlock, teamName, season, rarity)
                      .value_or(std::vector<Knicket>{}),
                  source, std::move(completeAction));
}

// A limited-edition pack asks for 1 figure of its rarity plus 7 from the count draw, 8 in all; an
// ultra-rare pack asks for 2 plus 3, 5 in all.
std::vector<Knicket> BlindBoxOpenPanel::GetKnicketsForStorePurchase(StoreUnlockType type) {
    switch (type) {
        case StoreUnlockType::IAPLimitedEdition:
            return GetKnicketsForRarityPack(Knicket::RARITY_LIMITED_EDITION, 1, 7);
        case StoreUnlockType::IAPUltraRare:
            return GetKnicketsForRarityPack(Knicket::RARITY_ULTRA_RARE, 2, 3);
        case StoreUnlockType::None:
            break;
    }
    return {};
}

std::vector<Knicket> BlindBoxOpenPanel::GetKnicketsForRarityPack(const std::string& rarity, int rarityCount,
                                                                 int uniqueCount) {
    MasterController* master = MasterController::Instance();
    if (!master) return {};
    UnlockManager& unlocks = master->GetUnlockManager();
    // Fetched once for all the picks. If the rarity has no figures the picks are skipped, and the
    // pack holds just the uniqueCount draw.
    const std::vector<Knicket> ofRarity = master->GetKnicketManager().GetKnicketsForRarity(rarity, false);
    std::vector<Knicket> pack;
    // The rarity's figures come first in the reveal; the picks do not see each other, so one may repeat.
    if (!ofRarity.empty())
        for (int i = 0; i < rarityCount; ++i)
            if (auto pick = unlocks.GetRandomKnicketFromKnicketList(ofRarity, -1)) pack.push_back(*pick);
    for (Knicket& k : unlocks.GetKnicketsBasedOnBlindBoxUnlockCount(uniqueCount, true)) pack.push_back(std::move(k));
    return pack;
}

void BlindBoxOpenPanel::OpenBlindBags(std::vector<Knicket> knickets, KnicketUnlockSources source,
                                      std::function<void()> completeAction) {
    if (knickets.empty()) {
        SayNothingToOpen();
        // Whoever asked still goes on: a round's end waits on this to leave for the street.
        if (completeAction) completeAction();
        return;
    }
    // Configure comes before Show because OnShow reads unlockSource_ to decide whether the bag
    // shakes open by itself.
    Configure(std::move(knickets), source, std::move(completeAction));
    Show();
}

// The opening itself.

void GuardRevealsFromBackKey() {
    // The test captures nothing and looks at what the last panel's host carries, so it covers both
    // panels whichever of them registered it, and stays valid after that one is gone.
    PanelManager::SetBackKeyGuard("Reveals", [](const Panel& last) {
        return last.Host().Get<BlindBoxOpenPanel>() != nullptr || last.Host().Get<KnicketDetailsPanel>() != nullptr;
    });
}

void BlindBoxOpenPanel::Wake() {
    Panel::Wake();
    // The back key neither skips a reveal nor closes a figure's close-up: both end by their own buttons.
    GuardRevealsFromBackKey();
}

bool BlindBoxOpenPanel::OfferExtraKnicket() {
    if (unlockSource_ != KnicketUnlockSources::BlindBoxEarned || !offerExtraKnicket) return false;
    // Cleared before the callback, not after, so that a request made inside the callback is kept
    // and CancelButtonPressed respects it.
    videoRequested = false;
    return offerExtraKnicket(*this);
}

// Needs the panel still up from the opening before, as it goes straight to the close-up without
// calling Show. Configure replaces unlockSource_, so a bonus given under a source other than
// BlindBoxEarned leads to no further offer.
void BlindBoxOpenPanel::AwardBonusKnicket(KnicketUnlockSources source) {
    MasterController* master = MasterController::Instance();
    if (!master) return;
    std::vector<Knicket> extra = master->GetUnlockManager().GetKnicketsBasedOnBlindBoxUnlockCount(1, false);
    if (extra.empty()) {
        Close();
        return;
    }
    Configure(std::move(extra), source, std::exchange(onCompleteAction_, nullptr));
    // Must follow Configure, which resets the flag to false. Left false, a tap on the bag would
    // still pass the check in TapBlindBox and start a second burst.
    bagOpened_ = true;  // no bag this time
    ShowNextKnicket();
}

void BlindBoxOpenPanel::CancelButtonPressed() {
    // Once a video is requested the offer can no longer be cancelled; closing here would run the
    // completion before the bonus figure could take it over.
    if (videoRequested) return;
    QFLog::Log("Free Knicket Offer Cancelled");
    Close();
}

}  // namespace knickets
