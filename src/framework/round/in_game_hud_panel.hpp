#pragma once
// The round's heads-up panel: the score-and-timer widget the game asks for, the 3-2-1 countdown, the
// pause button and the game's own overlay. The back key on it opens the pause menu; it never closes.
#include <vector>

#include "engine/anim/animator.hpp"
#include "framework/core/scenes.hpp"
#include "framework/panels/panel.hpp"
#include "framework/round/game_controller.hpp"
#include "framework/round/in_game_ui.hpp"
#include "framework/round/score_and_timer_ui.hpp"

namespace knickets {

class InGameHUDPanel : public Panel {
public:
    engine::Ref<engine::Object> pauseButton;
    engine::Ref<ScoreAndTimerUI> scoreAndTimer;
    engine::Ref<ScoreAndTimerUI> scoreAndTimerCompact;
    engine::Ref<ScoreAndTimerUI> scoreNoTimer;
    engine::Ref<ScoreAndTimerUI> timerNoScore;
    engine::Ref<engine::Animator> countdownAnimator;
    std::vector<engine::Ref<InGameUI>> inGameUIs;

    /// Ready for a new round of `game`: no widget, no countdown, the pause button unless the game has none.
    void ShowUIForGame(Scenes game);
    /// Shows exactly the widget of that kind; None shows none.
    void ShowScore(ScoreUI scoreType);
    void SetScore(int score);
    void SetTimeLeft(float fill);
    void SetIsPulsing(bool pulse);
    bool IsPulsing() const;
    void ShowCountdown();
    /// The pause button.
    void Pause();
    void Close() override;

private:
    std::vector<ScoreAndTimerUI*> Widgets() const;
    engine::Ref<ScoreAndTimerUI> currentScoreUI;
};

}  // namespace knickets
