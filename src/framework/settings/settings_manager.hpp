#pragma once
// The compiled-in tuning of the game: one global record and one record per place. A plain object that
// the master controller makes and loads once at start-up.
#include <memory>
#include <vector>

#include "framework/settings/game_setting.hpp"
#include "framework/settings/global_settings.hpp"

namespace knickets {

class SettingsManager {
public:
    void Load();
    void LoadDefaultGlobalData();
    void LoadDefaultGameData();
    /// Logs and changes nothing for a place without a record.
    void SetGameSettings(Scenes game, int twoCoinScore, int threeCoinScore, int roundTime);
    /// Null for a place without a record.
    GameSetting* GetGameSettings(Scenes game);

    GlobalSettings& Global() { return *globalSettings_; }
    const std::vector<GameSetting>& GameSettings() const { return gameSettings_; }

private:
    std::unique_ptr<GlobalSettings> globalSettings_ = std::make_unique<GlobalSettings>();
    std::vector<GameSetting> gameSettings_;
};

}  // namespace knickets
