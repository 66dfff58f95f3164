/*
 * Switches the round's widgets, countdown, overlays and pause button on and off. ShowUIForGame
 * clears what the last game left, then ShowScore picks one widget and keeps it in currentScoreUI.
 * The score, time and pulse calls go to that widget alone and do nothing while none is chosen.
 */
#include "framework/round/in_game_hud_panel.hpp"

#include <algorithm>

#include "engine/scene/scene_manager.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/round/pause_panel.hpp"

namespace knickets {

// Leaves out the widgets that are not set, so callers can use each pointer unchecked.
std::vector<ScoreAndTimerUI*> InGameHUDPanel::Widgets() const {
    std::vector<ScoreAndTimerUI*> all;
    for (const auto* w : {&scoreAndTimer, &scoreNoTimer, &scoreAndTimerCompact, &timerNoScore})
        if (*w) all.push_back(w->Get());
    return all;
}

void InGameHUDPanel::ShowUIForGame(Scenes game) {
    // All four: the last game's compact or timer-only widget would otherwise show through the next
    // game's how-to and countdown.
    for (ScoreAndTimerUI* w : Widgets()) w->Show(false);
    currentScoreUI = nullptr;
    if (countdownAnimator) countdownAnimator->Host().SetActive(false);
    if (pauseButton) pauseButton->SetActive(game != Scenes::StationeryShop);
    // A game may bring its overlay in its own scene: it joins the others here.
    for (InGameUI* overlay : engine::FindObjectsOfType<InGameUI>(true))
        if (std::ranges::none_of(inGameUIs, [&](const engine::Ref<InGameUI>& o) { return o.Get() == overlay; }))
            inGameUIs.emplace_back(overlay);
    // References that no longer lead to an overlay are dropped here, so they do not pile up from
    // scene to scene.
    std::erase_if(inGameUIs, [](const engine::Ref<InGameUI>& o) { return !o; });
    for (const engine::Ref<InGameUI>& overlay : inGameUIs)
        if (overlay) overlay->UpdateEnabled(game);
    Show();
    Host().SetActive(true);
}

void InGameHUDPanel::ShowScore(ScoreUI scoreType) {
    engine::Ref<ScoreAndTimerUI> chosen;
    switch (scoreType) {
        case ScoreUI::ScoreAndTimer:
            chosen = scoreAndTimer;
            break;
        case ScoreUI::ScoreOnly:
            chosen = scoreNoTimer;
            break;
        case ScoreUI::CompactScoreAndTime:
            chosen = scoreAndTimerCompact;
            break;
        case ScoreUI::TimerNoScore:
            chosen = timerNoScore;
            break;
        case ScoreUI::None:
            break;
    }
    // For None, chosen is empty and matches no widget, since Widgets returns only those that are
    // set, so all are hidden.
    for (ScoreAndTimerUI* w : Widgets()) w->Show(w == chosen.Get());
    currentScoreUI = chosen;
}

void InGameHUDPanel::SetScore(int score) {
    if (currentScoreUI) currentScoreUI->SetScore(score);
}

void InGameHUDPanel::SetTimeLeft(float fill) {
    if (currentScoreUI) currentScoreUI->SetFill(fill);
}

void InGameHUDPanel::SetIsPulsing(bool pulse) {
    if (currentScoreUI) currentScoreUI->SetIsPulsing(pulse);
}

bool InGameHUDPanel::IsPulsing() const {
    return currentScoreUI && currentScoreUI->IsPulsing();
}

void InGameHUDPanel::ShowCountdown() {
    if (!countdownAnimator) return;
    // Off and on again, so that a countdown still showing from before is set off afresh by the
    // trigger.
    countdownAnimator->Host().SetActive(false);
    countdownAnimator->Host().SetActive(true);
    countdownAnimator->SetTrigger("Start");
}

void InGameHUDPanel::Pause() {
    if (PanelManager* panels = PanelManager::Instance()) panels->ShowPanel<PausePanel>();
}

// With the pause button hidden, as ShowUIForGame leaves it in the stationery shop, a close request
// does nothing.
void InGameHUDPanel::Close() {
    if (pauseButton && pauseButton->ActiveInHierarchy()) Pause();
}

}  // namespace knickets
