/*
 * Shows a finished round and passes its coins on. ShowWithScore stores the scores and clears the
 * per-round flags, OnShow fills the panel and starts the coin count, and both exits go through
 * CloseEndGamePanel, which ends the count, has BlindBoxPanel take the coins and hands it the
 * chosen scene change. The flags let the panel be shown again in the same round without repeating
 * a finished count. lockButtons blocks an exit while a collector coin is due or another exit is
 * under way.
 */
#include "framework/round/end_game_panel.hpp"

#include "economy/blind_box/blind_box_panel.hpp"
#include "economy/gifts/gem_panel.hpp"
#include "economy/gifts/gift_open_panel.hpp"
#include "economy/profile/player_controller.hpp"
#include "economy/profile/player_currency.hpp"
#include "economy/store/store_settings_controller.hpp"
#include "engine/core/random.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/render_view/knicket_renderer_controller.hpp"
#include "framework/round/game_controller.hpp"
#include "framework/round/in_game_hud_panel.hpp"
#include "framework/services/master_controller.hpp"
#include "progression/quests/quest_cell.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/trophies/trophy_cell.hpp"
#include "progression/trophies/trophy_controller.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

namespace {
constexpr float TICK_PITCH_STEP = 0.1f;  // each coin ticks a little higher
constexpr float GOLD_UP_TO = 33.33f;     // of a draw in [0, 100]
constexpr float SILVER_UP_TO = 66.66f;

// Gives the tutorial only while it is active, so callers need a single null check.
TutorialManager* ActiveTutorial() {
    TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->IsTutorialActive() ? tutorial : nullptr;
}
// Having no tutorial manager counts as complete, so quests can show without one.
bool TutorialComplete() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return !tutorial || tutorial->IsTutorialComplete();
}
Scenes EndOfRoundGame() {
    const MasterController* master = MasterController::Instance();
    return master ? master->currentGame : Scenes::None;
}
}  // namespace

void EndGamePanel::ShowWithScore(int score, int coinScore) {
    finalScore = score;
    finalCoinScore = coinScore;
    if (finalScoreText) finalScoreText->SetText(std::to_string(score));
    lockButtons = false;
    // OnShow reads these flags, so they are cleared before Show; otherwise the last round's
    // finished count would be taken for this one's.
    roundShown_ = countFinished_ = collectorCoinGiven_ = false;
    Show();
}

void EndGamePanel::ShowWithScore(int score) {
    const StoreSettingsController* stores = StoreSettingsController::Instance();
    // With no store settings the round is worth 1 coin.
    ShowWithScore(score, stores ? stores->GetCoinsForScoreInGame(EndOfRoundGame(), score) : 1);
}

void EndGamePanel::OnShow() {
    Panel::OnShow();
    // Shown again without a hide between (a panel above it closed), it must not listen twice.
    if (questCell) {
        questCell->OnClaim.Remove(*this, &EndGamePanel::ReloadQuestOnClaim);
        questCell->OnClaim.Add(*this, &EndGamePanel::ReloadQuestOnClaim);
    }
    if (trophyCell) {
        trophyCell->OnClaim.Remove(*this, &EndGamePanel::ShowGemPanel);
        trophyCell->OnClaim.Add(*this, &EndGamePanel::ShowGemPanel);
    }
    // ShowGemPanel counts up from this total, so it is read before a claim on this panel can add
    // gems.
    if (PlayerCurrency* currency = PlayerCurrency::Instance()) startingGems = currency->Gems.Value();
    if (PanelManager* panels = PanelManager::Instance())
        if (panels->GetPanel<InGameHUDPanel>()) panels->HidePanel<InGameHUDPanel>();

    const MasterController* master = MasterController::Instance();
    // The trophy is looked up by scene name without its prefix: Knickets_Abc gives Abc, a name
    // lacking the prefix is used whole, and no master gives an empty id.
    const std::string trophyId = master ? master->CurrentScene().substr(master->CurrentScene().starts_with("Knickets_")
                                                                            ? std::string("Knickets_").size()
                                                                            : 0)
                                        : "";
    TrophySlot* trophy =
        TrophyController::Instance() ? TrophyController::Instance()->GetTrophySlotByID(trophyId) : nullptr;
    if (trophyCell) {
        trophyCell->Host().SetActive(trophy != nullptr);
        if (trophy) trophyCell->Initialize(*trophy);
    }
    QuestController* quests = QuestController::Instance();
    questSlot = quests ? quests->GetActiveQuestSlotByScene(EndOfRoundGame()) : nullptr;
    // The quest cell and the character replace each other; the quest wins only when the game has
    // an active one and the tutorial is complete.
    if (questSlot && TutorialComplete() && questCell) {
        questCell->Initialize(*questSlot);
        questCell->Host().SetActive(true);
        if (characterPanel) characterPanel->SetActive(false);
    } else {
        ShowEndCharacter();
    }

    // Shown again (a panel above it closed): the count and its collector coin belong to the round, once.
    if (!roundShown_ || !countFinished_) {
        roundShown_ = true;
        animateCoinsEarnedCoroutine = StartRoutine(AnimateCoinsEarned());
    } else {
        // The count has already finished, so the end value is set with no ticks and no second
        // gift.
        SetFinalScore();
    }
    if (TutorialManager* tutorial = ActiveTutorial()) {
        tutorial->TriggerTutorialStateUpdate(TutorialStateTriggers::OnEndGamePanelOpened);
        if (tutorialHand) tutorialHand->SetActive(true);
    } else if (tutorialHand) {
        tutorialHand->SetActive(false);
    }
}

void EndGamePanel::ShowEndCharacter() {
    if (characterPanel) characterPanel->SetActive(true);
    if (questCell) questCell->Host().SetActive(false);
    if (const GameController* round = GameController::Instance()) endGameCharacter = round->GetEndGameCharacter();
    KnicketRendererController* view = KnicketRendererController::Instance();
    if (view) view->SetCharacter(endGameCharacter);
    if (renderCharacterName) {
        // The name is left blank in Chinese; in other languages a missing term gives blank text
        // too.
        const bool chinese = Localization::CurrentLanguage() == "Chinese";
        renderCharacterName->SetText(
            chinese ? "" : Localization::Get("CharacterName/" + EnumText(endGameCharacter)).value_or(""));
    }
    if (renderCharacterMessage && !speechScoreText.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(speechScoreText.size()));
        renderCharacterMessage->SetText(Localization::Get(speechScoreText[pick]).value_or(""));
    }
    if (view) view->PlayCelebration();
}

void EndGamePanel::ReloadQuestOnClaim() {
    ShowGemPanel();
    QuestController* quests = QuestController::Instance();
    // The slot held before the claim may be out of date, so it is fetched again; with none active
    // the character takes the cell's place.
    questSlot = quests ? quests->GetActiveQuestSlotByScene(EndOfRoundGame()) : nullptr;
    if (questSlot && TutorialComplete() && questCell) {
        questCell->Initialize(*questSlot);
        return;
    }
    ShowEndCharacter();
}

void EndGamePanel::ShowGemPanel() {
    const PlayerCurrency* currency = PlayerCurrency::Instance();
    PanelManager* panels = PanelManager::Instance();
    if (!currency || !panels) return;
    if (GemPanel* gems = panels->GetPanel<GemPanel>()) gems->ShowGems(startingGems, currency->Gems.Value());
    // The next claim counts from here: starting at 10 gems, two claims of 5 show 10 to 15, then 15
    // to 20.
    startingGems = currency->Gems.Value();
}

engine::Routine EndGamePanel::AnimateCoinsEarned() {
    const StoreSettingsController* stores = StoreSettingsController::Instance();
    const Scenes game = EndOfRoundGame();
    // Decided before the first wait, so the buttons are locked ahead of the count. On Main Street
    // a coin score of 8 qualifies and 7 does not; collectorCoinGiven_ keeps a second showing from
    // giving another.
    const bool collectorCoin = !collectorCoinGiven_ && stores &&
                               stores->GetStreetStoreIsOn(game) == Scenes::MainStreet &&
                               finalCoinScore > COLLECTOR_COIN_SCORE;
    lockButtons = collectorCoin;  // the buttons wait for the gift
    co_await engine::wait::NextFrame{};
    // A coin score of 0 would make the step endless.
    const float step = COUNT_UP_SECONDS / static_cast<float>(std::max(1, finalCoinScore));
    // Zero is a step too, without a sound, so a score of 4 makes five waits of 0.55 seconds; the
    // pitch climbs from 1.1 on the first coin to 1.4 on the fourth.
    for (int c = 0; c <= finalCoinScore; ++c) {
        if (c > 0) {
            coinScoreAudioSource = QFAudioManager::Play(coinAnimationIncrease);
            if (coinScoreAudioSource) coinScoreAudioSource->SetPitch(1 + TICK_PITCH_STEP * static_cast<float>(c));
        }
        if (coinReward) coinReward->SetCoinsEarned(c);
        co_await engine::wait::Seconds{step};
    }
    // Set before the gift, so a showing after the gift closes goes straight to SetFinalScore.
    countFinished_ = true;
    if (!collectorCoin) co_return;
    GiveCollectorCoin();
    lockButtons = false;
}

void EndGamePanel::GiveCollectorCoin() {
    // Marked before the draw, so the same round cannot draw again.
    collectorCoinGiven_ = true;
    PanelManager* panels = PanelManager::Instance();
    GiftOpenPanel* gift = panels ? panels->GetPanel<GiftOpenPanel>() : nullptr;
    if (!gift) return;
    const float r = engine::Random::Range(0.f, 100.f);
    GiftType type = GiftType::CollectorsBronze;
    std::function<void()> pay = [] {
        if (PlayerCurrency* c = PlayerCurrency::Instance()) c->AddCollectorsCoinsBronze(1);
    };
    // The bands are tested in rising order: 20 is gold, 50 falls through to silver, and 80 keeps
    // the bronze set above.
    if (r <= GOLD_UP_TO) {
        type = GiftType::CollectorsGold;
        pay = [] {
            if (PlayerCurrency* c = PlayerCurrency::Instance()) c->AddCollectorsCoinsGold(1);
        };
    } else if (r <= SILVER_UP_TO) {
        type = GiftType::CollectorsSilver;
        pay = [] {
            if (PlayerCurrency* c = PlayerCurrency::Instance()) c->AddCollectorsCoinsSilver(1);
        };
    }
    // The payment travels as a callback, so nothing is added to the currency at this point.
    gift->ShowGift(pay, type, 1, 0, 0, false);
}

void EndGamePanel::SetFinalScore() {
    // The routine is stopped first, or its next step would overwrite the full count.
    animateCoinsEarnedCoroutine.Stop();
    if (coinReward) coinReward->SetCoinsEarned(finalCoinScore);
}

void EndGamePanel::ReturnToStreet() {
    CloseEndGamePanel([] {
        if (MasterController* master = MasterController::Instance()) master->ReturnToMyStreet();
    });
}

void EndGamePanel::RestartLevel() {
    CloseEndGamePanel([] {
        if (MasterController* master = MasterController::Instance()) master->RestartScene();
    });
}

void EndGamePanel::CloseEndGamePanel(std::function<void()> onComplete) {
    // The lock admits one exit: a second press returns here, so the coins are not handed over
    // twice. OnHide and ShowWithScore release it.
    if (lockButtons) return;
    lockButtons = true;
    SetFinalScore();
    // SetFinalScore has just stopped the routine that would have set this.
    countFinished_ = true;
    PanelManager* panels = PanelManager::Instance();
    BlindBoxPanel* meter = panels ? panels->GetPanel<BlindBoxPanel>() : nullptr;
    if (!meter) {
        // Without the meter nothing would pay the round: the coins go straight to the player.
        if (PlayerController* player = PlayerController::Instance()) {
            // Paid before Dismiss, which zeroes finalCoinScore.
            player->IncreaseTotalCoins(finalCoinScore);
            player->SavePreferences();
        }
        Dismiss();
        if (onComplete) onComplete();
        return;
    }
    meter->ShowEndOfRoundCoinAnimation(
        finalCoinScore,
        [life = std::weak_ptr(LifeToken()), this] {
            // This may run after the panel is destroyed, so the life token is checked before any
            // member is touched. The onComplete callbacks built above capture no panel and need no
            // such check.
            if (auto alive = life.lock(); alive && alive->alive) Dismiss();
        },
        std::move(onComplete));
}

void EndGamePanel::Dismiss() {
    if (TutorialManager* tutorial = ActiveTutorial())
        tutorial->TriggerTutorialStateUpdate(TutorialStateTriggers::OnEndGamePanelClosed);
    // Panel::Close is named outright because this class's own Close starts a paid exit, which
    // would lead back here.
    Panel::Close();
    finalScore = finalCoinScore = 0;
}

void EndGamePanel::Close() {
    ReturnToStreet();
}

void EndGamePanel::Hide(bool removeActive) {
    PanelManager* panels = PanelManager::Instance();
    const GiftOpenPanel* gift = panels ? panels->GetPanel<GiftOpenPanel>() : nullptr;
    if (gift && gift->isBeingPresented) return;
    Panel::Hide(removeActive);
}

void EndGamePanel::OnHide() {
    lockButtons = false;
    // Pairs with OnShow, so a hidden panel gets no claim events.
    if (questCell) questCell->OnClaim.Remove(*this, &EndGamePanel::ReloadQuestOnClaim);
    if (trophyCell) trophyCell->OnClaim.Remove(*this, &EndGamePanel::ShowGemPanel);
}

}  // namespace knickets
