/*
 * One promotion clip is prepared, played and ended here, with each outcome told to
 * rewardedListener. PrepareVideo leads through SetVideoURL to VideoPreparationComplete, and
 * PlayVideo then makes the picture visible and opens the panel. A showing ends in
 * VideoPlayCompleted, VideoPlayCancelled or ErrorRecieved, and all three hide the picture and
 * store the play date that VideoShownToday reads. Initialize must have made the player first, or
 * preparing ends in ErrorRecieved.
 */
#include "progression/account/cross_promo_player.hpp"

#include "engine/core/assets.hpp"
#include "engine/render/display.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/gate/outbound_links.hpp"
#include "framework/panels/panel_manager.hpp"
#include "progression/account/cross_promo_ad_panel.hpp"

namespace knickets {

ObservablePrefDateTime& CrossPromoPlayer::LastCrossPromoAdPlayDate() {
    // A fresh installation counts as having seen the clip long ago, so the first fetch prepares it.
    static ObservablePrefDateTime date(
        lastCrossPromoAdPlayDatePref,
        engine::DateTime::UtcNow().Date() - engine::TimeSpan::FromDays(FRESH_INSTALL_DAYS_BACK));
    return date;
}

bool CrossPromoPlayer::VideoShownToday() {
    // Calendar days in UTC are compared, not hours: a clip shown at 23:50 counts as one day old at
    // 00:10.
    const engine::TimeSpan since = engine::DateTime::UtcNow().Date() - LastCrossPromoAdPlayDate().Value().Date();
    return since < engine::TimeSpan::FromDays(DAYS_BETWEEN_SHOWS);
}

bool CrossPromoPlayer::VideoPrepared() {
    return Instance() && videoPrepared;
}

void CrossPromoPlayer::Initialize() {
    // Called only so that the stored date exists from the start; the result is not needed.
    LastCrossPromoAdPlayDate();
    if (!crossPromoAdCamera) {
        QFLog::LogError("The promotion clip has no screen to play on");
        return;
    }
    auto& player = crossPromoAdCamera->Host().Add<engine::AnimatedPicturePlayer>();
    player.playOnEnable = false;
    player.loop = true;
    player_ = player;
    SetCameraAlpha(0);
    player.OnFinished.RemoveAll(this);
    player.OnFinished.Add(*this, &CrossPromoPlayer::VideoPlayCompleted);
    player.OnFailed.RemoveAll(this);
    player.OnFailed.Add(*this, &CrossPromoPlayer::ErrorRecieved);
    if (onReady) onReady();
}

void CrossPromoPlayer::Deinitialize() {
    SetCameraAlpha(0);
    if (player_) {
        player_->Stop();
        engine::Destroy(*player_);
    }
}

void CrossPromoPlayer::SetCameraAlpha(float alpha) {
    // The picture is hidden by its alpha alone, so its object, which also carries the player
    // component, is not switched off.
    if (crossPromoAdCamera) crossPromoAdCamera->color = crossPromoAdCamera->color.WithAlpha(alpha);
}

CrossPromoAdPanel* CrossPromoPlayer::Panel() {
    if (!panel_)
        if (const PanelManager* panels = PanelManager::Instance()) panel_ = panels->GetPanel<CrossPromoAdPanel>();
    return panel_.Get();
}

void CrossPromoPlayer::StorePlayDate() {
    LastCrossPromoAdPlayDate() = engine::DateTime::UtcNow().Date();
}

void CrossPromoPlayer::PrepareVideo() {
    if (VideoShownToday()) {
        // The listener is answered even though nothing is prepared, so a fetch on a day already
        // used still gets its result.
        if (rewardedListener) rewardedListener->OnUnavailable();
        return;
    }
    SetVideoURL(GetVideoPath(), false);
}

bool CrossPromoPlayer::CheckResolutionGreaterThan(int screenWidth) {
    return screenWidth > SMALL_SCREEN_WIDTH;
}

bool CrossPromoPlayer::CheckResolutionGreaterThan() const {
    return CheckResolutionGreaterThan(int(engine::Display::Size().x));
}

std::string CrossPromoPlayer::GetVideoPath() const {
    const auto& paths = crossPromoAdData.Android.videoResourcePaths;
    return CheckResolutionGreaterThan() ? paths.path1280x800 : paths.path640x360;
}

void CrossPromoPlayer::SetVideoURL(const std::string& path, bool play) {
    // Lowered first, so a clip that fails to prepare is not taken for the earlier one that was
    // ready.
    videoPrepared = false;
    if (!player_) {
        ErrorRecieved("no player");
        return;
    }
    player_->path = path;
    // Set before Prepare, because VideoPreparationComplete reads it within the same call.
    playWhenPrepared_ = play;
    if (player_->Prepare()) VideoPreparationComplete();  // a clip that cannot be read says so through OnFailed
}

void CrossPromoPlayer::VideoPreparationComplete() {
    videoPrepared = true;
    if (rewardedListener) rewardedListener->OnAvailable();
    if (playWhenPrepared_) {
        playWhenPrepared_ = false;
        PlayOnPrepared();
    }
}

void CrossPromoPlayer::PlayOnPrepared() {
    PlayVideo();
}

void CrossPromoPlayer::PlayVideo() {
    SetCameraAlpha(1);
    if (CrossPromoAdPanel* panel = Panel()) panel->Show();
    if (player_) player_->Play();
    if (rewardedListener) rewardedListener->OnShow();
}

void CrossPromoPlayer::OnClickThrough() {
    // Marks that a tap stopped the clip, which lets OnAppPause start it again when the player
    // comes back.
    videoPaused = true;
    if (player_) player_->Stop();
    // Leaving the game is a grown-up's step.
    AskGateThen([link = GetClickThroughLink()] { AppLinkButton::OpenLink(link); });
    if (rewardedListener) rewardedListener->OnClick();
}

void CrossPromoPlayer::ResumeFromClickThrough() {
    videoPaused = false;
    if (player_) player_->Play();
}

void CrossPromoPlayer::OnAppPause(bool paused) {
    // Only a clip stopped by a tap is restarted here. Any other return to the game leaves the
    // player as it is.
    if (!paused && videoPaused) ResumeFromClickThrough();
}

void CrossPromoPlayer::VideoPlayCompleted() {
    videoPrepared = false;
    // Stored before the listener is told, so a listener that asks for availability during
    // OnCompletion already sees today's date.
    StorePlayDate();
    // Shown at most once a day: the clip and its frame are read again for the next showing.
    if (player_) player_->Release();
    SetCameraAlpha(0);
    if (rewardedListener) {
        rewardedListener->OnCompletion(true);
        rewardedListener->OnUnavailable();
    }
    // VideoComplete marks the panel as finished before closing it. A plain Close would come back
    // through VideoPlayCancelled and report the same showing twice.
    if (CrossPromoAdPanel* panel = Panel()) panel->VideoComplete();
}

// Reached from the panel's own Close when the clip has not finished, so the panel is not closed
// from here. The day is used up all the same, and the listener hears that no reward was earned.
void CrossPromoPlayer::VideoPlayCancelled() {
    SetCameraAlpha(0);
    StorePlayDate();
    if (player_) player_->Release();
    if (rewardedListener) {
        rewardedListener->OnCompletion(false);
        rewardedListener->OnUnavailable();
    }
}

void CrossPromoPlayer::ErrorRecieved(const std::string& message) {
    videoPrepared = false;
    if (player_ && player_->path.empty())
        QFLog::LogError("Video Source is set to NULL. Message: " + message, "red");
    else
        QFLog::LogError("Source: " + (player_ ? player_->Host().name : std::string()) +
                            " URL: " + (player_ ? player_->path : std::string()) + " Message: " + message,
                        "red");
    SetCameraAlpha(0);
    // A failure uses up the day as well, so a broken clip is not tried again at every fetch.
    StorePlayDate();
    if (player_) player_->Stop();
    if (rewardedListener) {
        // Also sent when the clip fails while being prepared, before any showing has begun.
        rewardedListener->OnShowFailure();
        rewardedListener->OnUnavailable();
    }
    // Closed as finished: the failure has been told once, and is not told again as a cancel.
    if (CrossPromoAdPanel* panel = Panel(); panel && panel->isBeingPresented) panel->VideoComplete();
}

}  // namespace knickets
