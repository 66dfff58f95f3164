// Bonus coins: when a round may offer one, how many it offers, and paying one out.
#include "economy/blind_box/blind_box_panel.hpp"
#include "economy/profile/player_controller.hpp"
#include "engine/core/random.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/round/game_controller.hpp"
#include "framework/services/master_controller.hpp"
#include "framework/settings/settings_manager.hpp"

namespace knickets {

namespace {
// No coin is offered when the blind-box meter is this close to full.
constexpr int METER_MARGIN = 3;
}  // namespace

// The margin is strict: with a threshold of 50 the limit is 47, so 46 coins still allow a bonus
// coin and 47 do not. A missing controller or player refuses the coin.
bool GameController::CoinSpawnAllowed() const {
    if (!canSpawnCoins || coinsSpawned >= coinsToSpawn) return false;
    MasterController* master = MasterController::Instance();
    const PlayerController* player = PlayerController::Instance();
    if (!master || !player) return false;
    return player->TotalCoins() < master->GetGlobalSettings().BlindBagUnlockThreshold - METER_MARGIN;
}

void GameController::IncreaseCoins(int numCoins, const std::string& blindBag) {
    QFAudioManager::Play(coinCollectSound);
    if (PlayerController* player = PlayerController::Instance()) {
        // Taken before the total grows, so that the earlier progress is noted from the old total.
        player->SetPreviousProgress();
        player->IncreaseTotalCoins(numCoins);
    }
    if (PanelManager* panels = PanelManager::Instance())
        if (auto* meter = panels->GetPanel<BlindBoxPanel>()) meter->ShowBlindBagInGame(blindBag, true);
}

int GameController::GetCoinsToSpawn() const {
    // Without both lists the round offers one coin, while an empty value list gives none.
    if (!gameSettings || !gameSettings->CoinChances || !gameSettings->CoinSpawnCount) return 1;
    return GetCoinsToSpawnList(*gameSettings->CoinChances, *gameSettings->CoinSpawnCount);
}

// A weighted draw; the chances need not add up to 1. With chances 1 and 3 for values 0 and 2, the
// draw runs from 0 to 4: 0.5 gives 0 and 1.5 gives 2.
int GameController::GetCoinsToSpawnList(const std::vector<float>& chances, const std::vector<int>& values) {
    if (values.empty()) return 0;
    float sum = 0;
    for (float c : chances) sum += c;
    const float r = engine::Random::Range(0.f, sum);
    float t = 0;
    for (size_t i = 0; i < values.size() && i < chances.size(); ++i) {
        if (t <= r && r < t + chances[i]) return values[i];
        t += chances[i];
    }
    // Reached when the draw lands on the very end of the sum or beyond the last pair, or when
    // there are no chances.
    return values.back();
}

}  // namespace knickets
