// Booking the end of a round: the tutorial or the round count, the end music, the end panel, the
// played mark and the quests. The coins are paid when the end panel closes.
#include "economy/profile/player_controller.hpp"
#include "framework/analytics/knickets_analytics.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/round/end_game_panel.hpp"
#include "framework/services/master_controller.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

namespace {
// Coin scores up to the first get the low music, up to the second the middle one, above it the high one.
constexpr int LOW_MUSIC_UP_TO = 4;
constexpr int MIDDLE_MUSIC_UP_TO = 7;
constexpr float COMPLETE_MUSIC_STOP_FADE = 1;
}  // namespace

void MasterController::CompleteGame(Scenes game, int coinScore, RendererCharacter /*character*/, int totalScore) {
    PlayerController* player = PlayerController::Instance();
    TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial && tutorial->IsTutorialActive())
        tutorial->TriggerTutorialStateUpdate(TutorialStateTriggers::OnGameComplete);
    else if (player)
        player->SetTotalRounds(player->TotalRounds() + 1);

    const int music = coinScore <= LOW_MUSIC_UP_TO ? 0 : coinScore <= MIDDLE_MUSIC_UP_TO ? 1 : 2;
    QFAudioManager::PlayMusic(completeMusic[music], 0, 1, false, QFAudioManager::FadeTypes::FadeOutFadeIn);

    if (PanelManager* panels = PanelManager::Instance())
        if (EndGamePanel* end = panels->GetPanel<EndGamePanel>()) end->ShowWithScore(totalScore, coinScore);

    if (player) {
        player->MarkGamesAsPlayed(game);
        player->SavePreferences();
    }
    KnicketsAnalytics::MiniGameCompleted(EnumText(game), coinScore);
    if (QuestController* quests = QuestController::Instance()) {
        quests->AddProgressCurrentGame(ObjectiveType::Common_PlayGame, 1);
        quests->AddProgressCurrentGame(ObjectiveType::Common_Score, totalScore);
        quests->AddProgressCurrentGame(ObjectiveType::Common_Coin, coinScore);
    }
}

void MasterController::CompleteGameWithoutScore(Scenes game) {
    PlayerController* player = PlayerController::Instance();
    if (!player) return;
    player->SetTotalRounds(player->TotalRounds() + 1);
    player->MarkGamesAsPlayed(game);
    player->SavePreferences();
}

void MasterController::StopCompleteMusic() {
    QFAudioManager::StopAll(COMPLETE_MUSIC_STOP_FADE);
}

}  // namespace knickets
