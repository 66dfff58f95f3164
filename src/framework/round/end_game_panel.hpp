#pragma once
// The end of a round: the coins won count up with a tick each, the game's trophy and quest or its
// character cheering, a collector coin for a great round on Main Street, and two ways on (back to the
// street, play again). Either way the coins go into the blind-box meter first.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/text/text.hpp"
#include "framework/panels/panel.hpp"
#include "framework/render_view/renderer_character.hpp"
#include "framework/round/end_game_coin_widgets.hpp"

namespace knickets {

class QuestCell;
class QuestSlot;
class TrophyCell;

class EndGamePanel : public Panel {
public:
    /// Coin scores above this, on a Main Street game, give a collector coin.
    static constexpr int COLLECTOR_COIN_SCORE = 7;
    /// Seconds of game time for each step of the count-up is this over the coin score.
    static constexpr float COUNT_UP_SECONDS = 2.2f;

    engine::Ref<engine::Text> finalScoreText;
    engine::Ref<EndGameCoinReward> coinReward;
    engine::Ref<engine::Text> renderCharacterName;
    engine::Ref<engine::Text> renderCharacterMessage;
    engine::ClipPtr coinAnimationIncrease;
    engine::Ref<engine::AudioSource> coinScoreAudioSource;
    std::vector<std::string> speechScoreText;
    RendererCharacter endGameCharacter = DEFAULT_CHARACTER;
    int finalScore = 0;
    int finalCoinScore = 0;
    bool lockButtons = false;
    engine::Ref<engine::Object> refreshButton;
    engine::Ref<TrophyCell> trophyCell;
    engine::Ref<QuestCell> questCell;
    engine::Ref<engine::Object> characterPanel;
    int startingGems = 0;
    engine::Ref<engine::Object> tutorialHand;

    void ShowWithScore(int score, int coinScore);
    /// With the coin score that the current game gives for `score`.
    void ShowWithScore(int score);
    void OnShow() override;
    void ReturnToStreet();
    void RestartLevel();
    void CloseEndGamePanel(std::function<void()> onComplete);
    void SetFinalScore();
    /// The back key: back to the street, with the coins paid, as the house button does.
    void Close() override;
    /// Refused while a gift is being opened over the panel.
    void Hide(bool removeActive) override;
    void OnHide() override;
    void ShowGemPanel();
    void ReloadQuestOnClaim();
    engine::Object* GetRefreshButton() const { return refreshButton.Get(); }

private:
    engine::Routine AnimateCoinsEarned();
    /// What the meter runs once its coins are in: the panel goes, its round forgotten.
    void Dismiss();
    void ShowEndCharacter();
    void GiveCollectorCoin();

    engine::RoutineHandle animateCoinsEarnedCoroutine;
    QuestSlot* questSlot = nullptr;
    bool roundShown_ = false;  // this round's count-up has started
    bool countFinished_ = false;
    bool collectorCoinGiven_ = false;
};

}  // namespace knickets
