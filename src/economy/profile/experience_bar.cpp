/*
 * Turns the level controller's two signals into bar movement: gained experience starts a plain
 * fill, while a new level starts a longer routine that empties the bar, punches the number and
 * then fills. Both routines share one handle, so a newer event replaces the sequence in progress.
 * The signals carry no amount; the fraction is read from the controller at the moment a fill
 * begins.
 */
#include "economy/profile/experience_bar.hpp"

#include "economy/profile/player_level_controller.hpp"
#include "economy/profile/player_level_panel.hpp"
#include "engine/anim/tween.hpp"
#include "engine/core/math.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/services/master_controller.hpp"

namespace knickets {

namespace {

constexpr engine::Vec3 LEVEL_PUNCH{2, 2, 2};
constexpr float LEVEL_PUNCH_SECONDS = 0.5f;
constexpr int LEVEL_PUNCH_VIBRATO = 5;
constexpr float LEVEL_PUNCH_ELASTICITY = 1;

PlayerLevelPanel* LevelPanel() {
    const PanelManager* panels = PanelManager::Instance();
    return panels ? panels->GetPanel<PlayerLevelPanel>() : nullptr;
}

// Without a level controller the fraction is 0, which the bar shows as empty.
float CurrentFill() {
    const PlayerLevelController* levels = PlayerLevelController::Instance();
    return levels ? levels->NormalizedExperience() : 0;
}

// Both lambdas hold the bar by reference, so it has to outlive the tween.
engine::Tween& MovePivot(engine::RectTransform& bar, float to, float seconds) {
    return engine::Tween::To(
        bar, [&bar] { return bar.pivot.x; },
        [&bar](float x) {
            bar.pivot.x = x;
            bar.Apply();
        },
        to, seconds);
}

}  // namespace

// A fraction of 0.25 gives pivot 0.75; 1.2 would give -0.2, which the clamp turns into 0, a full
// bar.
float ExperienceBar::PivotFor(float normalizedExperience) {
    return engine::Clamp01(1 - normalizedExperience);
}

void ExperienceBar::Start() {
    if (PlayerLevelController* levels = PlayerLevelController::Instance()) {
        levels->OnPlayerLevelUp.Add(*this, &ExperienceBar::OnLevelUp);
        levels->OnPlayerExperience.Add(*this, &ExperienceBar::AddProgress);
    }
    SetLevelText();
    if (engine::RectTransform* bar = innerBar.Get()) MovePivot(*bar, PivotFor(CurrentFill()), FILL_SECONDS);
}

void ExperienceBar::OnDestroy() {
    if (PlayerLevelController* levels = PlayerLevelController::Instance()) {
        levels->OnPlayerLevelUp.Remove(*this, &ExperienceBar::OnLevelUp);
        levels->OnPlayerExperience.Remove(*this, &ExperienceBar::AddProgress);
    }
}

void ExperienceBar::SetLevelText() {
    if (engine::Text* text = levelText.Get())
        if (const PlayerLevelController* levels = PlayerLevelController::Instance())
            text->SetText(std::to_string(levels->CurrentLevel()));
}

void ExperienceBar::ShowPanel() {
    if (!Host().ActiveInHierarchy())
        if (PlayerLevelPanel* panel = LevelPanel()) panel->Show();
}

void ExperienceBar::AddProgress() {
    ShowPanel();
    // An older routine left running could close the panel in the middle of the new fill.
    running_.Stop();
    running_ = StartRoutine(Fill());
}

void ExperienceBar::OnLevelUp() {
    ShowPanel();
    running_.Stop();
    running_ = StartRoutine(LevelUpThenFill());
}

engine::Routine ExperienceBar::Fill() {
    engine::RectTransform* bar = innerBar.Get();
    if (!bar) co_return;
    co_await MovePivot(*bar, PivotFor(CurrentFill()), FILL_SECONDS);
    const MasterController* master = MasterController::Instance();
    // In a round (or before any place) the bar only visits; on a street it stays in the HUD.
    if (master && EnumNumber(master->LastPlayedScene()) < FIRST_STREET_VALUE) {
        co_await engine::wait::Seconds{LINGER_SECONDS};
        if (PlayerLevelPanel* panel = LevelPanel()) panel->Close();
    }
}

// The two waits take 1.25 + 1 seconds, so the fill starts 2.25 seconds after the signal.
engine::Routine ExperienceBar::LevelUpThenFill() {
    co_await engine::wait::Seconds{LEVEL_UP_PAUSE};
    // The bar empties while the new number springs in.
    if (engine::RectTransform* bar = innerBar.Get()) MovePivot(*bar, 1, EMPTY_SECONDS);
    if (engine::Text* text = levelText.Get())
        engine::Tween::PunchScale(text->Host(), LEVEL_PUNCH, LEVEL_PUNCH_SECONDS, LEVEL_PUNCH_VIBRATO,
                                  LEVEL_PUNCH_ELASTICITY);
    SetLevelText();
    co_await engine::wait::Seconds{AFTER_LEVEL_UP};
    // The panel may have been closed during the waits, so it is asked for again before the bar
    // fills.
    ShowPanel();
    // Fill also does the lingering and closing, so a level-up during a round ends the same way as
    // plain progress.
    co_await Fill();
}

}  // namespace knickets
