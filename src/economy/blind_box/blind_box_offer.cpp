// The free-coins offer after a round that opened no box: how often it comes, and how it ends.
#include "economy/blind_box/blind_box_panel.hpp"
#include "economy/profile/player_controller.hpp"
#include "engine/core/date_time.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

namespace {

constexpr const char* OFFER_LAST_OFFER_TIME = "FreeCoins:LastOfferTime";
constexpr const char* OFFER_AD_WATCHER = "AdWatcher";
constexpr int OFFER_WATCHER_GAMES_BETWEEN_OFFERS = 2;
constexpr int OFFER_GAMES_BETWEEN_OFFERS = 3;

engine::DateTime OfferLastOfferTime() {
    const std::string text = QFPlayerPrefs::GetString(OFFER_LAST_OFFER_TIME);
    // A saved time that cannot be parsed counts as the start of 2000, so the last offer seems
    // decades old.
    return engine::DateTime::Parse(text).value_or(engine::DateTime(2000, 1, 1));
}

// A missing tutorial manager counts as no tutorial, so adverts are allowed then.
bool OfferAdvertsAllowed() {
    TutorialManager* tutorial = TutorialManager::Instance();
    return !tutorial || !tutorial->IsTutorialActive();
}

bool OfferFullMeter() {
    PlayerController* player = PlayerController::Instance();
    return player && player->UnlockAvailable();
}

}  // namespace

void BlindBoxPanel::SetOfferCadence() {
    gamesBetweenOffers = QFPlayerPrefs::GetBool(OFFER_AD_WATCHER, false) ? OFFER_WATCHER_GAMES_BETWEEN_OFFERS
                                                                         : OFFER_GAMES_BETWEEN_OFFERS;
    const double minutes = (engine::DateTime::Now() - OfferLastOfferTime()).TotalMinutes();
    // 1 makes the next countable round bring an offer. If the last offer is too recent, the full
    // gap applies: 2 rounds for an advert watcher, 3 for others.
    roundsUntilNextOffer = minutes > minTimeBetweenOffers ? 1 : gamesBetweenOffers;
}

bool BlindBoxPanel::CheckFreeCoinOffer(std::function<void()> onComplete) {
    QFLog::Log("Checking for ad offer");
    if (!OfferAdvertsAllowed()) {
        QFLog::Log("NO offer, in tutorial");
        return false;
    }
    if (!adAvailable || !adAvailable()) {
        QFLog::Log("No ad available");
        return false;
    }
    // Rounds in the tutorial or without an advert returned earlier and do not count. From 3, two
    // checks leave 2 and 1 and return false, and the third reaches 0 and offers. If the offer
    // still cannot be made at 0, the counter stays at or below 0, so the next countable round
    // tries again.
    if (--roundsUntilNextOffer > 0 || !adAvailable() || !showFreeCoinOffer) return false;

    QFPlayerPrefs::SetString(OFFER_LAST_OFFER_TIME, engine::DateTime::Now().ToString());
    // The completion is taken over only once the offer is certain; on false the caller still has
    // to run it.
    onFreeCoinOfferComplete_ = std::move(onComplete);
    // ShowAdForFreeCoins ignores a meter that is still animating, so the flag must be down before
    // the offer appears.
    blindBoxIsAnimating = false;
    roundsUntilNextOffer = gamesBetweenOffers;
    showFreeCoinOffer();
    return true;
}

void BlindBoxPanel::CancelFreeCoinsAdOffer() {
    if (OfferFullMeter()) {
        QFLog::Log("On Free Coin Offer cancelled with unlock available");
        // With a full meter the completion goes along to the bag animation, which passes it to the
        // opening, instead of running right away.
        StartRoutine(BagAnimation(KnicketUnlockSources::BonusCoins, std::exchange(onFreeCoinOfferComplete_, nullptr)));
        return;
    }
    if (auto done = std::exchange(onFreeCoinOfferComplete_, nullptr)) done();
    QFLog::Log("On Free Coin Offer cancelled with no unlock available");
}

void BlindBoxPanel::OnFreeCoinOfferComplete(int freeCoinsToGive) {
    if (blindBoxIsAnimating) QFLog::LogError("OnOfferComplete is being called while blindbox is already animating!");
    blindBoxIsAnimating = true;
    // The exchange leaves the member empty, so a later cancel cannot run the same completion a
    // second time.
    StartRoutine(CoinRewardThenFinish(freeCoinsToGive, KnicketUnlockSources::BonusCoins,
                                      std::exchange(onFreeCoinOfferComplete_, nullptr)));
}

}  // namespace knickets
