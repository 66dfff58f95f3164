#pragma once
// The game's one door to analytics. It makes itself before the first place, loads the session and the
// modules that ship in "Analytics", and hands every event to every module. The typed operations build
// the details of the common kinds from fixed names, then also raise the engine's standard event.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/scene.hpp"
#include "framework/analytics/event_details.hpp"
#include "framework/analytics/qf_analytics_module.hpp"

namespace knickets {

class QFAnalyticsSession;

/// What the "Analytics" folder ships: session templates (the first is used) and the modules, in order.
struct AnalyticsAssets {
    std::vector<engine::TemplateBuilder> sessions;
    std::vector<std::unique_ptr<QFAnalyticsModule>> modules;

    /// The game's own: one session and the engine module; the SDK module with the build's keys.
    static AnalyticsAssets Shipped();
};

enum class StoreType { Soft, Premium };
enum class CurrencyType { Soft, Premium };
enum class AcquisitionSource { None, Store, Earned, Promotion, Gift, RewardedAd, TimedReward, SocialReward };

class QFAnalytics {
public:
    using Extra = const EventDetails*;
    using Optional = std::optional<std::string>;

    /// Once: loads what ships. Later calls do nothing while the session lives.
    static void Init();
    /// The same with other assets (a build that ships other modules).
    static void Init(AnalyticsAssets assets);

    /// Null when no session shipped.
    static QFAnalyticsSession* AnalyticsSession();
    static bool DebugMode() { return debugMode_; }
    static void SetDebugMode(bool on) { debugMode_ = on; }
    static size_t ModuleCount() { return analyticsModules_.size(); }

    static void ReportEvent(const std::string& eventKey);
    /// Null details make it the bare event.
    static void ReportEvent(const std::string& eventKey, const EventDetails* eventDetails);
    static void ReportEvent(const std::string& eventKey, const EventDetails& eventDetails) {
        ReportEvent(eventKey, &eventDetails);
    }

    // The typed operations: their fixed entries first, then the caller's extra ones under other names.
    static void ScreenVisit(const std::string& screenID);
    static void GameStart(Extra details);
    static void GameOver(int level_index, const std::string& level_name, EventDetails details);
    static void LevelStart(const std::string& levelName, Extra extra = nullptr);
    static void LevelComplete(const std::string& levelName, Extra extra = nullptr);
    static void LevelComplete(const std::string& levelName, int score, Extra extra = nullptr);
    static void LevelQuit(const std::string& levelName, Extra extra = nullptr);
    static void LevelFail(const std::string& levelName, Extra extra = nullptr);
    static void LevelUp(int oldLevel, int newLevel, Extra extra = nullptr);
    static void FirstInteraction(const Optional& actionId, Extra extra = nullptr);
    static void TutorialStart(const std::string& tutorialId, Extra extra = nullptr);
    static void TutorialStep(const std::string& tutorialId, int step, Extra extra = nullptr);
    static void TutorialComplete(const std::string& tutorialId, Extra extra = nullptr);
    /// Also remembers the bucket under "TutorialBucket".
    static void TutorialType(const std::string& bucketSuffix);
    static void PushNotificationEnabled(Extra extra = nullptr);
    static void PushNotificationClick(const std::string& messageId, Extra extra = nullptr);
    static void AchievementUnlocked(const std::string& achievementId, Extra extra = nullptr);
    static void AchievementStep(const std::string& achievementId, int step, Extra extra = nullptr);
    static void SocialShare(const std::string& shareType, const std::string& socialNetwork, Extra extra = nullptr);
    static void StoreOpened(StoreType storeType, Extra extra = nullptr);
    static void StoreItemClicked(StoreType storeType, const std::string& itemId, const Optional& itemName,
                                 Extra extra = nullptr);
    static void CurrencyAcquired(const std::string& name, CurrencyType type, AcquisitionSource source, float amount,
                                 float balance, const Optional& purchaseId, const Optional& purchaseName,
                                 int purchaseQty, Extra extra = nullptr);
    static void ConsumableSpent(const std::string& name, float amount, float balance, const Optional& itemPurchased,
                                Extra extra = nullptr);
    static void AdOffer(const std::string& placementID, const std::string& provider, Extra extra = nullptr);
    static void AdStart(const std::string& placementID, const std::string& provider);
    static void AdComplete(const std::string& placementID, const std::string& provider);
    static void MoreGamesClicked(const std::string& gameName);

    static const char* Name(StoreType type);
    static const char* Name(CurrencyType type);
    static const char* Name(AcquisitionSource source);

private:
    /// Sends `details` with the caller's extras merged in, then the engine's standard event `standard`.
    static void Typed(const std::string& name, EventDetails details, Extra extra, const std::string& standard);
    static void Standard(const std::string& kind, const EventDetails& details);

    static inline bool debugMode_ = false;
    static inline engine::Ref<QFAnalyticsSession> sessionManager_;
    static inline std::vector<std::unique_ptr<QFAnalyticsModule>> analyticsModules_;
};

}  // namespace knickets
