/*
 * Builds the game's own events by reading the installed facts and the session number at the moment
 * of the call, then handing the details to QFAnalytics. Events that match a common kind, such as a
 * level start or a spend, go through the typed operations and so also raise a standard event. The
 * rest go straight to ReportEvent and reach the modules alone. Since nothing is cached, callers
 * decide by their timing whether a value is from before or after a change.
 */
#include "framework/analytics/knickets_analytics.hpp"

#include "framework/analytics/analytics_utils.hpp"
#include "framework/analytics/qf_analytics_session.hpp"

namespace knickets {

namespace {

// Calling an empty std::function throws std::bad_function_call, so a fact that nobody has
// installed reads as 0 instead.
int Read(const std::function<int()>& fact) {
    return fact ? fact() : 0;
}

std::string AppInfo() {
    return AnalyticsUtils::AppInfoJsonString();
}

// The session is null before Init and when no session template shipped; the event then still goes
// out, with session number 0.
int SessionNumber() {
    auto* session = QFAnalytics::AnalyticsSession();
    return session ? session->CurrentSessionNumber() : 0;
}

}  // namespace

// The facts are built on first use, so they can be installed or read during static initialisation
// without depending on the order of source files.
KnicketsAnalytics::GameFacts& KnicketsAnalytics::Facts() {
    static GameFacts facts;
    return facts;
}

// Replaces the whole set at once. An area that installs its own fact alone would empty the other
// three, and they would read 0 again.
void KnicketsAnalytics::SetGameFacts(GameFacts facts) {
    Facts() = std::move(facts);
}

void KnicketsAnalytics::GameSessionEnded(int levelIndex, const std::string& lastLoadedScene) {
    EventDetails details;
    details.Set("app_info", AppInfo());
    details.Set("last_loaded_scene", lastLoadedScene);
    details.Set("player_level", Read(Facts().playerLevel));
    details.Set("session_number", SessionNumber());
    (void)levelIndex;  // the game reports every session as level 0
    // The scene name doubles as the level name. GameOver adds it and the 0 to the standard event
    // under the level keys, while the modules find the scene under last_loaded_scene.
    GameOver(0, lastLoadedScene, std::move(details));
}

void KnicketsAnalytics::MiniGameBegan(const std::string& minigameName) {
    EventDetails extra;
    extra.Set("app_info", AppInfo());
    extra.Set("session_number", SessionNumber());
    extra.Set("player_level", Read(Facts().playerLevel));
    LevelStart(minigameName, &extra);
}

// Sends two typed events. A score of 40 gives a level completion with coin_score 40, then a
// currency event with amount 40 from the source "Earned".
void KnicketsAnalytics::MiniGameCompleted(const std::string& minigameName, int coinScore) {
    EventDetails extra;
    extra.Set("app_info", AppInfo());
    extra.Set("coin_score", coinScore);
    extra.Set("session_number", SessionNumber());
    extra.Set("player_level", Read(Facts().playerLevel));
    LevelComplete(minigameName, &extra);
    // The balance is the coin total as it stands now, so it includes this score only if the caller
    // has already paid it out. No purchase is involved, so the purchase id and name are left out.
    CurrencyAcquired("coins", CurrencyType::Soft, AcquisitionSource::Earned, static_cast<float>(coinScore),
                     static_cast<float>(Read(Facts().coinTotal)), std::nullopt, std::nullopt, 1);
}

void KnicketsAnalytics::OnLevelUp(int oldLevelIndex, int newLevelIndex) {
    EventDetails extra;
    extra.Set("app_info", AppInfo());
    extra.Set("session_number", SessionNumber());
    extra.Set("knickets_unlocked", Read(Facts().figuresOwned));
    LevelUp(oldLevelIndex, newLevelIndex, &extra);
}

void KnicketsAnalytics::TrophyCompleted(const std::string& trophyName, int trophyTier) {
    EventDetails details;
    details.Set("app_info", AppInfo());
    details.Set("trophy_name", trophyName);
    details.Set("trophy_tier", trophyTier);
    details.Set("player_level", Read(Facts().playerLevel));
    details.Set("session_number", SessionNumber());
    ReportEvent("trophy_completed", details);
}

namespace {

// The player level comes in as a parameter because Facts is private to the class and this free
// function cannot reach it. Completed and skipped quests share these fields, so the two events can
// be compared key by key.
EventDetails QuestDetails(const std::string& questName, const std::string& questDescription, int gemReward,
                          int playerLevel) {
    EventDetails details;
    details.Set("app_info", AppInfo());
    details.Set("quest_name", questName);
    details.Set("quest_description", questDescription);
    details.Set("gem_reward", gemReward);
    details.Set("player_level", playerLevel);
    details.Set("session_number", SessionNumber());
    return details;
}

}  // namespace

void KnicketsAnalytics::QuestCompleted(const std::string& questName, const std::string& questDescription,
                                       int gemReward) {
    ReportEvent("quest_completed", QuestDetails(questName, questDescription, gemReward, Read(Facts().playerLevel)));
}

void KnicketsAnalytics::QuestSkipped(const std::string& questName, const std::string& questDescription, int gemReward) {
    ReportEvent("quest_skipped", QuestDetails(questName, questDescription, gemReward, Read(Facts().playerLevel)));
}

void KnicketsAnalytics::EventQuestCompleted() {
    EventDetails details;
    details.Set("app_info", AppInfo());
    details.Set("event_level", Read(Facts().eventLevel));
    details.Set("session_number", SessionNumber());
    ReportEvent("event_quest_completed", details);
}

void KnicketsAnalytics::EventBought() {
    EventDetails details;
    details.Set("app_info", AppInfo());
    details.Set("event_level", Read(Facts().eventLevel));
    details.Set("session_number", SessionNumber());
    ReportEvent("event_bought", details);
}

void KnicketsAnalytics::QuestPaidDaily(engine::TimeSpan timeLeft) {
    EventDetails details;
    details.Set("app_info", AppInfo());
    details.Set("time_left", timeLeft.ToString());
    details.Set("player_level", Read(Facts().playerLevel));
    details.Set("session_number", SessionNumber());
    ReportEvent("unlocked_extra_daily_slot", details);
}

void KnicketsAnalytics::ConsumableSpent(const std::string& currencyName, int amountSpent, int remainingBalance,
                                        const std::optional<std::string>& itemBought,
                                        const EventDetails* extraDetails) {
    // The caller's details are copied, so the entries set below do not change the caller's object.
    EventDetails extra = extraDetails ? *extraDetails : EventDetails{};
    extra.Set("app_info", AppInfo());
    extra.Set("player_level", Read(Facts().playerLevel));
    // The class name is required here. This method hides the base one of the same name, and it
    // would accept these arguments by turning the floats back into ints, so an unqualified call
    // would recurse without end.
    QFAnalytics::ConsumableSpent(currencyName, static_cast<float>(amountSpent), static_cast<float>(remainingBalance),
                                 itemBought, &extra);
}

void KnicketsAnalytics::FurniturePurchased(const std::string& name, int levelRequirement) {
    EventDetails details;
    details.Set("app_info", AppInfo());
    details.Set("furniture_name", name);
    details.Set("level_requirement", levelRequirement);
    details.Set("player_level", Read(Facts().playerLevel));
    details.Set("session_number", SessionNumber());
    ReportEvent("furniture_purchased", details);
}

void KnicketsAnalytics::EventFurnitureUsed(const std::string& name) {
    EventDetails details;
    details.Set("app_info", AppInfo());
    details.Set("furniture_name", name);
    details.Set("session_number", SessionNumber());
    ReportEvent("event_furniture_used", details);
}

}  // namespace knickets
