/*
 * Starts the game's services in order, owns four of them and hands them out by reference.
 * Initialize builds and loads them, Start then uses the unlock manager and asks for the user
 * identity, and Deinitialize undoes the registrations. The rest works on that state: the interface
 * lock, play time, blind-box progress, review requests and code checks. Callbacks that may come
 * late hold a life token and do nothing once it has gone.
 */
#include "framework/services/master_controller.hpp"

#include <algorithm>

#include "backend/user_id.hpp"
#include "economy/collection/knicket_manager.hpp"
#include "economy/collection/unlock_manager.hpp"
#include "economy/profile/player_controller.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/loading_popup_panel.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "framework/round/game_controller.hpp"
#include "framework/settings/settings_manager.hpp"
#include "progression/account/code_controller.hpp"
#include "progression/quests/quest_controller.hpp"

namespace knickets {

namespace {
constexpr float SECONDS_PER_HOUR = 3600;
constexpr double REVIEW_INTERVAL_DAYS = 3;
}  // namespace

MasterController::MasterController() = default;
MasterController::~MasterController() = default;

void MasterController::Initialize() {
    UiLock::Provide(*this);
    unlockedUI_.clear();
    QFLog::Log("Initialized MasterController", "green");
    // Frames are always 1/60 s; physics steps keep pace with them until a place asks otherwise.
    engine::Time::SetFixedDelta(engine::FRAME_SECONDS);
    if (PlayerController* player = PlayerController::Instance()) player->LoadPreferences();
    QFPlayerPrefs::Init();
    QFAudioManager::Init();
    // All four exist before the first one loads, so the getters below can be used during loading.
    codeController_ = std::make_unique<CodeController>();
    settingsManager_ = std::make_unique<SettingsManager>();
    unlockManager_ = std::make_unique<UnlockManager>();
    knicketManager_ = std::make_unique<KnicketManager>();
    // Each needs the one before it.
    settingsManager_->Load();
    knicketManager_->Load();
    unlockManager_->Initialise();
    // Divides by a threshold from the global settings, so it must come after they are loaded.
    UpdateBlindBoxProgress();
    // As the default, the earliest date means the wait between requests is already over.
    lastReviewRequest.Initialize("LastReviewRequest", engine::DateTime::Min());
    reviewRequestCount.Initialize("ReviewRequestCount", 0);
    if (engine::SceneManager::Active().Name() == UPDATE_SCENE)
        QFAudioManager::PlayMusic(loadingMusic, 0, 1, true, QFAudioManager::FadeTypes::FadeOutFadeIn);
    // The listener holds only a weak token: a key change that arrives after this controller has
    // ended finds it expired or not alive and touches nothing.
    keyListener_ = QFPlayerPrefs::AddKeyChangeListener(
        [life = std::weak_ptr(LifeToken()), this](const std::vector<std::string>& keys) {
            if (auto alive = life.lock(); alive && alive->alive) OnKeysChanged(keys);
        });
}

void MasterController::Deinitialize() {
    if (keyListener_ >= 0) QFPlayerPrefs::RemoveKeyChangeListener(keyListener_);
    UiLock::Withdraw();
}

void MasterController::Start() {
    unlockManager_->ActivateStarterPack();
    Quillfen::Networking::UserIdentification::QFUserID::Initialize(
        Quillfen::Networking::UserIdentification::QFUserID::InitMode::RecoverOrCreateNew,
        [life = std::weak_ptr(LifeToken()), this](bool ready) {
            if (auto alive = life.lock(); alive && alive->alive) OnQFNetReady(ready);
        });
}

// Listeners of the event hear of success alone; a failure goes only to the log.
void MasterController::OnQFNetReady(bool ready) {
    if (ready) {
        QFLog::Log("QF Net Ready.");
        OnQFNetReadyEvent.Raise();
    } else {
        QFLog::Log("QF Net failed init.");
    }
}

void MasterController::OnAppPause(bool /*pauseStatus*/) {
    BookPlayTime();
}

// Books the seconds since the last call as hours: 1800 seconds add 0.5. The mark moves on even
// without a quest controller, so that stretch is not booked later.
void MasterController::BookPlayTime() {
    const float now = engine::Time::Now();
    if (QuestController* quests = QuestController::Instance())
        quests->AddProgress(ObjectiveType::Common_TotalHoursPlayed, (now - lastTime_) / SECONDS_PER_HOUR);
    lastTime_ = now;
}

void MasterController::UpdateBlindBoxProgress() {
    PlayerController* player = PlayerController::Instance();
    if (!player) return;
    // Both sides are cast so that the division keeps its fraction: 12 coins of 48 give 0.25, not
    // 0.
    player->SetProgress(static_cast<float>(player->TotalCoins()) /
                        static_cast<float>(GetGlobalSettings().BlindBagUnlockThreshold));
    const GameController* round = GameController::Instance();
    // Nothing is saved here while a round runs, nor when there is no round controller.
    if (round && !round->IsGameRunning()) player->SavePreferences();
}

bool MasterController::IsUILocked(const engine::Object& other) const {
    if (!isUILocked_) return false;
    // Compares the objects themselves, so a child of an exempt object is still locked.
    return std::ranges::none_of(unlockedUI_, [&](const engine::Ref<engine::Object>& o) { return o.Get() == &other; });
}

void MasterController::LockUI(engine::Object& exception) {
    LockUI(std::vector<engine::Object*>{&exception});
}

// Each call replaces the earlier exceptions. Locks do not add up: one UnlockUI ends them however
// many calls came before.
void MasterController::LockUI(const std::vector<engine::Object*>& exceptions) {
    isUILocked_ = true;
    unlockedUI_.clear();
    for (engine::Object* o : exceptions)
        if (o) unlockedUI_.emplace_back(*o);
}

void MasterController::UnlockUI() {
    isUILocked_ = false;
    unlockedUI_.clear();
}

// A request made on the 1st at noon bars the next until just after noon on the 4th. This only
// answers; the stored date and count are not changed here.
bool MasterController::CanRequestReview() const {
    const engine::DateTime next = lastReviewRequest.Value().AddDays(REVIEW_INTERVAL_DAYS);
    return reviewRequestCount.Value() < maxReviewRequests && next < engine::DateTime::Now() && !firstRunHub;
}

void MasterController::ValidateCode(const std::string& code) {
    ShowCodeCheckNotice();
    GetCodeController().ValidateCode(code);
}

void MasterController::ValidateSupportCode(const std::string& code) {
    ShowCodeCheckNotice();
    GetCodeController().ValidateSupportCode(code);
}

void MasterController::ShowCodeCheckNotice() {
    if (PanelManager* panels = PanelManager::Instance())
        if (LoadingPopupPanel* popup = panels->GetPanel<LoadingPopupPanel>())
            popup->Show(Localization::Get("LoadingPopup/Message/Generic").value_or(""));
}

void MasterController::ResetAllData() {
    QFPlayerPrefs::ClearPrefs();
}

// Which keys changed does not matter: each change reloads the profile and the owned knickets.
void MasterController::OnKeysChanged(const std::vector<std::string>& /*keys*/) {
    if (PlayerController* player = PlayerController::Instance()) player->LoadPreferences();
    if (knicketManager_) knicketManager_->LoadOwnedKnickets();
}

void MasterController::ToggleHubButtonStates(bool /*interactable*/) {}

bool MasterController::MusicEnabled() const {
    return QFAudioManager::MusicEnabled().Value();
}

bool MasterController::SoundEnabled() const {
    return QFAudioManager::SoundEffectsEnabled().Value();
}

CodeController& MasterController::GetCodeController() {
    // Valid only after Initialize has built the object, as with the three getters that follow; the
    // reference lasts no longer than this controller.
    return *codeController_;
}

KnicketManager& MasterController::GetKnicketManager() {
    return *knicketManager_;
}

UnlockManager& MasterController::GetUnlockManager() {
    return *unlockManager_;
}

SettingsManager& MasterController::GetSettingsManager() {
    return *settingsManager_;
}

GlobalSettings& MasterController::GetGlobalSettings() {
    return settingsManager_->Global();
}

}  // namespace knickets
