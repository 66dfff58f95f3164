#include "economy/profile/level_up_panel.hpp"

#include "economy/blind_box/blind_box_panel.hpp"
#include "economy/profile/player_controller.hpp"
#include "economy/profile/player_currency.hpp"
#include "economy/profile/player_level_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/services/master_controller.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

void LevelUpPanel::InitialiseShow(int playerLevel, int coinReward, int gemReward, int keyReward, int furnitureReward) {
    if (leveledUp_) return;  // a second level-up while one waits would replace its rewards
    if (levelText) levelText->SetText(std::to_string(playerLevel));
    if (particles) particles->SetActive(true);
    coins_ = coinReward;
    gems_ = gemReward;
    keys_ = keyReward;
    furniture_ = furnitureReward;
    Show();
    leveledUp_ = true;
}

void LevelUpPanel::OnShow() {
    QFAudioManager::Play(engine::AudioClip::Load(SPAWN_SOUND));
    ShowGroup(CoinGroup, coins_);
    ShowGroup(GemGroup, gems_);
    ShowGroup(KeyGroup, keys_);
    ShowGroup(FurnitureGroup, furniture_ > 0 ? 1 : 0);  // one new piece, however many the sheet says
}

void LevelUpPanel::ShowGroup(Group group, int amount) {
    if (engine::Object* shown = rewardGroups[group].Get()) shown->SetActive(amount > 0);
    if (engine::Text* text = rewardTexts[group].Get()) text->SetText("+" + std::to_string(amount));
}

void LevelUpPanel::ClaimRewards() {
    // The claim button can be tapped again while the panel hides: only a waiting level-up pays.
    if (!leveledUp_) return;
    Claim(false);
    Close();
}

void LevelUpPanel::Claim(bool quitting) {
    // Still set while the level rises, so the controller's own level-up handler finds this one waiting.
    if (PlayerLevelController* levels = PlayerLevelController::Instance()) levels->NextLevel();
    Pay(quitting);
    leveledUp_ = false;
}

void LevelUpPanel::Pay(bool quitting) {
    const int coins = coins_, gems = gems_, keys = keys_;
    coins_ = gems_ = keys_ = 0;
    if (coins > 0) {
        const MasterController* master = MasterController::Instance();
        const PanelManager* panels = PanelManager::Instance();
        BlindBoxPanel* meter = panels ? panels->GetPanel<BlindBoxPanel>() : nullptr;
        if (quitting || !meter) {
            // The meter's flight would never land: the coins go straight into the profile.
            if (PlayerController* profile = PlayerController::Instance()) {
                profile->IncreaseTotalCoins(coins);
                profile->SavePreferences();
            }
        } else if (master && IsGame(master->currentGame)) {
            meter->ShowLevelUpCoinAnimation(coins);
        } else {
            meter->OnPlayerLevelUpComplete(coins, nullptr);
        }
    }
    if (PlayerCurrency* currency = PlayerCurrency::Instance()) {
        if (gems > 0) currency->AddGems(gems);
        if (keys > 0) currency->AddKeys(keys);
    }
}

void LevelUpPanel::Close() {
    Panel::Close();
    if (TutorialManager* tutorial = TutorialManager::Instance())
        if (tutorial->IsTutorialActive())
            tutorial->TriggerTutorialStateUpdate(TutorialStateTriggers::OnLevelUpPanelClosed);
}

void LevelUpPanel::OnHide() {
    if (leveledUp_) Claim(false);  // the back key, or anything else that hid it
    coins_ = gems_ = keys_ = furniture_ = 0;
    if (particles) particles->SetActive(false);
    for (const auto& group : rewardGroups)
        if (engine::Object* shown = group.Get()) shown->SetActive(false);
}

void LevelUpPanel::OnAppQuit() {
    if (leveledUp_) Claim(true);
}

}  // namespace knickets
