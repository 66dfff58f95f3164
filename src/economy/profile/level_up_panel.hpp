#pragma once
// A new level reached: its number, what it pays, and a button to take it. However the panel goes
// (claim, back key, closing the game), the rewards are paid exactly once.
#include <array>

#include "engine/core/ref.hpp"
#include "engine/text/text.hpp"
#include "framework/panels/panel.hpp"

namespace knickets {

class LevelUpPanel : public Panel {
public:
    static constexpr const char* SPAWN_SOUND = "Audio/Effects/SpawnPowerUp";
    enum Group { CoinGroup = 0, GemGroup, KeyGroup, FurnitureGroup, GroupCount };

    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Object> particles;
    /// Coins, gems, keys and furniture, each with its "+N" text.
    std::array<engine::Ref<engine::Object>, GroupCount> rewardGroups;
    std::array<engine::Ref<engine::Text>, GroupCount> rewardTexts;

    /// Ignored while a level-up is waiting to be claimed.
    void InitialiseShow(int playerLevel, int coinReward, int gemReward, int keyReward, int furnitureReward);
    /// Raises the level, pays the rewards and closes; nothing unless a level-up is waiting.
    void ClaimRewards();
    void Close() override;
    /// The game is closing: a waiting level-up is paid straight into the profile.
    void OnAppQuit() override;

    bool LeveledUp() const { return leveledUp_; }
    int Coins() const { return coins_; }
    int Gems() const { return gems_; }
    int Keys() const { return keys_; }
    int Furniture() const { return furniture_; }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void Claim(bool quitting);
    /// Pays coins, gems and keys; coins go through the meter unless the game is closing.
    void Pay(bool quitting);
    void ShowGroup(Group group, int amount);

    bool leveledUp_ = false;
    int coins_ = 0;
    int gems_ = 0;
    int keys_ = 0;
    int furniture_ = 0;
};

}  // namespace knickets
