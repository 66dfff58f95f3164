// The typed operations of the analytics door: fixed names, fixed order.
#include "engine/device/device_facts.hpp"
#include "framework/analytics/analytics_utils.hpp"
#include "framework/analytics/qf_analytics.hpp"
#include "framework/analytics/qf_analytics_session.hpp"
#include "framework/analytics/standard_event_names.hpp"
#include "framework/prefs/qf_player_prefs.hpp"

namespace knickets {

using N = StandardEventNames;
using P = StandardEventNames::Parameters;

namespace {

EventDetails Level(const std::string& levelName) {
    EventDetails details;
    details.Set(P::LEVEL_NAME, levelName);
    return details;
}

// The app info is a fixed entry of the tutorial events, so an extra named app_info does not
// replace it when Typed merges.
EventDetails Tutorial(const std::string& tutorialId) {
    EventDetails details;
    details.Set("app_info", AnalyticsUtils::AppInfoJsonString());
    details.Set(P::TUTORIAL_ID, tutorialId);
    return details;
}

EventDetails Advert(const std::string& placementID, const std::string& provider) {
    EventDetails details;
    details.Set(P::AD_PLACEMENT_ID, placementID);
    details.Set(P::AD_NETWORK_ID, provider);
    return details;
}

}  // namespace

// A screen visit goes to the engine's sink alone; the modules are not told.
void QFAnalytics::ScreenVisit(const std::string& screenID) {
    EventDetails details;
    details.Set(P::SCREEN_NAME, screenID);
    Standard(N::SCREEN_VISIT, details);
}

// With null details the modules get the bare event, while the sink, which takes a set of details,
// gets an empty one.
void QFAnalytics::GameStart(Extra details) {
    ReportEvent(N::GAME_START, details);
    Standard(N::GAME_START, details ? *details : EventDetails{});
}

void QFAnalytics::GameOver(int level_index, const std::string& level_name, EventDetails details) {
    // The session adds its entries before the first send, so the modules and the standard event
    // both carry them. It writes into this method's own copy, and the caller's details stay as
    // they were.
    if (auto* session = AnalyticsSession()) session->AppendGameOverDetails(&details);
    ReportEvent(N::GAME_OVER, details);
    EventDetails standard = details;
    // The level index and name are added after ReportEvent, so they go to the standard event and
    // not to the modules. TryAdd keeps a value that the details already hold under the same key.
    standard.TryAdd(P::LEVEL_INDEX, level_index);
    standard.TryAdd(P::LEVEL_NAME, level_name);
    Standard(N::GAME_OVER, standard);
}

void QFAnalytics::LevelStart(const std::string& levelName, Extra extra) {
    Typed(N::LEVEL_START, Level(levelName), extra, N::LEVEL_START);
}

void QFAnalytics::LevelComplete(const std::string& levelName, Extra extra) {
    Typed(N::LEVEL_COMPLETE, Level(levelName), extra, N::LEVEL_COMPLETE);
}

// The score is a fixed entry, so the argument wins over an extra of the same name. With score 9
// and extras of score 5 and lives 2, the event carries the level name, score 9 and lives 2.
void QFAnalytics::LevelComplete(const std::string& levelName, int score, Extra extra) {
    EventDetails more = extra ? *extra : EventDetails{};
    more.Set("score", score);
    EventDetails details = Level(levelName);
    details.Set("score", score);
    // The pointer to the local set is good for this call, since Typed merges from it before
    // returning and does not keep it.
    Typed(N::LEVEL_COMPLETE, std::move(details), &more, N::LEVEL_COMPLETE);
}

void QFAnalytics::LevelQuit(const std::string& levelName, Extra extra) {
    Typed(N::LEVEL_QUIT, Level(levelName), extra, N::LEVEL_QUIT);
}

void QFAnalytics::LevelFail(const std::string& levelName, Extra extra) {
    Typed(N::LEVEL_FAIL, Level(levelName), extra, N::LEVEL_FAIL);
}

// Typed would send the same details both ways, so this method does its steps by hand to give the
// standard event a different old level. Going from 3 to 4, the modules get the numbers 3 and 4,
// while the standard event gets the text "3" and the number 4.
void QFAnalytics::LevelUp(int oldLevel, int newLevel, Extra extra) {
    EventDetails details;
    details.Set(P::OLD_LEVEL_INDEX, oldLevel);
    details.Set(P::NEW_LEVEL_INDEX, newLevel);
    // The merge comes before the copy below, so the extras reach the standard event too.
    if (extra) details.MergeWithoutOverwrite(*extra);
    ReportEvent(N::LEVEL_UP, details);
    EventDetails standard = details;
    standard.Set(P::OLD_LEVEL_INDEX, std::to_string(oldLevel));  // the standard event takes it as text
    Standard(N::LEVEL_UP, standard);
}

void QFAnalytics::FirstInteraction(const Optional& actionId, Extra extra) {
    EventDetails details;
    details.Set("game_version", engine::DeviceFacts::Get().appVersion);
    // Without an action the key is left out rather than sent empty, so an extra under that key
    // would be let in by the merge.
    if (actionId) details.Set(P::ACTION_ID, *actionId);
    Typed(N::FIRST_INTERACTION, std::move(details), extra, N::FIRST_INTERACTION);
}

void QFAnalytics::TutorialStart(const std::string& tutorialId, Extra extra) {
    Typed(N::TUTORIAL_START, Tutorial(tutorialId), extra, N::TUTORIAL_START);
}

void QFAnalytics::TutorialStep(const std::string& tutorialId, int step, Extra extra) {
    EventDetails details = Tutorial(tutorialId);
    // The step is set before Typed merges, which keeps an extra with the same key from replacing
    // it.
    details.Set(P::STEP_INDEX, step);
    Typed(N::TUTORIAL_STEP, std::move(details), extra, N::TUTORIAL_STEP);
}

void QFAnalytics::TutorialComplete(const std::string& tutorialId, Extra extra) {
    Typed(N::TUTORIAL_COMPLETE, Tutorial(tutorialId), extra, N::TUTORIAL_COMPLETE);
}

// The bucket takes three ways: into the player's preferences, to the modules as "TutorialBucket",
// and to the sink as a custom record. It does not use Standard, which would file the record under
// the standard kind.
void QFAnalytics::TutorialType(const std::string& bucketSuffix) {
    EventDetails details;
    details.Set("bucket_name", bucketSuffix);
    details.Set("ab_test_name", "tutorial_type");
    QFPlayerPrefs::SetString("TutorialBucket", bucketSuffix);
    ReportEvent("TutorialBucket", details);
    engine::AnalyticsSink::Service().Record(engine::AnalyticsSink::CUSTOM, "ab_test_bucket_assignment",
                                            ToSinkDetails(details));
}

// The modules get the bare event here; the extras travel with the standard event.
void QFAnalytics::PushNotificationEnabled(Extra extra) {
    ReportEvent(N::PUSH_NOTIFICATION_ENABLE);
    Standard(N::PUSH_NOTIFICATION_ENABLE, extra ? *extra : EventDetails{});
}

void QFAnalytics::PushNotificationClick(const std::string& messageId, Extra extra) {
    EventDetails details;
    details.Set(P::MESSAGE_ID, messageId);
    Typed(N::PUSH_NOTIFICATION_CLICK, std::move(details), extra, N::PUSH_NOTIFICATION_CLICK);
}

void QFAnalytics::AchievementUnlocked(const std::string& achievementId, Extra extra) {
    EventDetails details;
    details.Set(P::ACHIEVEMENT_ID, achievementId);
    Typed(N::ACHIEVEMENT_UNLOCK, std::move(details), extra, N::ACHIEVEMENT_UNLOCK);
}

void QFAnalytics::AchievementStep(const std::string& achievementId, int step, Extra extra) {
    EventDetails details;
    details.Set(P::ACHIEVEMENT_ID, achievementId);
    details.Set(P::STEP_INDEX, step);
    Typed(N::ACHIEVEMENT_STEP, std::move(details), extra, N::ACHIEVEMENT_STEP);
}

void QFAnalytics::SocialShare(const std::string& shareType, const std::string& socialNetwork, Extra extra) {
    EventDetails details;
    details.Set(P::SHARE_TYPE, shareType);
    details.Set(P::SOCIAL_NETWORK, socialNetwork);
    Typed(N::SOCIAL_SHARE, std::move(details), extra, N::SOCIAL_SHARE);
}

void QFAnalytics::StoreOpened(StoreType storeType, Extra extra) {
    EventDetails details;
    details.Set(P::TYPE, Name(storeType));
    // This copy must be taken before the merge, or the extras would slip into the standard event.
    const EventDetails fixed = details;
    if (extra) details.MergeWithoutOverwrite(*extra);
    ReportEvent(N::STORE_OPENED, details);
    Standard(N::STORE_OPENED, fixed);  // the standard event goes without the extras
}

void QFAnalytics::StoreItemClicked(StoreType storeType, const std::string& itemId, const Optional& itemName,
                                   Extra extra) {
    EventDetails details;
    // The argument's enum type picks the Name overload, so the event carries "Soft" or "Premium"
    // as text and not a number.
    details.Set(P::TYPE, Name(storeType));
    details.Set(P::ITEM_ID, itemId);
    if (itemName) details.Set(P::ITEM_NAME, *itemName);
    Typed(N::STORE_ITEM_CLICK, std::move(details), extra, N::STORE_ITEM_CLICK);
}

// Earned coins and purchases share this event. An earned reward passes no purchase id or name, and
// those keys are then absent; the quantity is sent either way.
void QFAnalytics::CurrencyAcquired(const std::string& name, CurrencyType type, AcquisitionSource source, float amount,
                                   float balance, const Optional& purchaseId, const Optional& purchaseName,
                                   int purchaseQty, Extra extra) {
    EventDetails details;
    details.Set(P::CURRENCY_NAME, name);
    details.Set(P::TYPE, Name(type));
    details.Set(P::SOURCE, Name(source));
    details.Set(P::CURRENCY_AMOUNT, amount);
    details.Set(P::CURRENCY_BALANCE, balance);
    details.Set(P::PURCHASE_QUANTITY, purchaseQty);
    if (purchaseId) details.Set(P::PURCHASE_ID, *purchaseId);
    if (purchaseName) details.Set(P::PURCHASE_NAME, *purchaseName);
    // The two sides use different names: the modules see the currency event, the sink the engine's
    // item event. Renaming one does not rename the other.
    Typed(N::CURRENCY_ACQUIRED, std::move(details), extra, N::ITEM_ACQUIRED);
}

void QFAnalytics::ConsumableSpent(const std::string& name, float amount, float balance, const Optional& itemPurchased,
                                  Extra extra) {
    EventDetails details;
    details.Set(P::CONSUMABLE_NAME, name);
    details.Set(P::CONSUMABLE_AMOUNT, amount);
    details.Set(P::CONSUMABLE_BALANCE, balance);
    // A spend that bought nothing in particular leaves this key out.
    if (itemPurchased) details.Set(P::CONSUMABLE_ITEM_PURCHASED, *itemPurchased);
    // As with acquired currency, the sink's name differs from the one the modules get.
    Typed(N::CONSUMABLE_SPENT, std::move(details), extra, "item_spent");
}

void QFAnalytics::AdOffer(const std::string& placementID, const std::string& provider, Extra extra) {
    Typed(N::AD_OFFER, Advert(placementID, provider), extra, N::AD_OFFER);
}

// Takes no extras, so an advert's start carries just its placement and provider. Completion sends
// the same two keys, which lets the events be paired.
void QFAnalytics::AdStart(const std::string& placementID, const std::string& provider) {
    Typed(N::AD_START, Advert(placementID, provider), nullptr, N::AD_START);
}

void QFAnalytics::AdComplete(const std::string& placementID, const std::string& provider) {
    Typed(N::AD_COMPLETE, Advert(placementID, provider), nullptr, N::AD_COMPLETE);
}

// Goes to the modules alone, with no standard event beside it.
void QFAnalytics::MoreGamesClicked(const std::string& gameName) {
    EventDetails details;
    details.Set("game", gameName);
    ReportEvent("more_games_clicked", details);
}

}  // namespace knickets
