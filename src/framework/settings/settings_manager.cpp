/*
 * Builds the tuning records in memory. Load makes a fresh global record, then one zeroed record
 * per Scenes value, and lays the rows of ROUNDS over them through SetGameSettings. The records
 * must exist before that last step, because the lookup it relies on never adds one.
 */
#include "framework/settings/settings_manager.hpp"

#include <algorithm>

#include "framework/core/qf_log.hpp"

namespace knickets {

namespace {

// The scores come before the time here, while GameSetting puts RoundTime first. The CandyShop row
// 40, 70, 30 means scores of 40 and 70 and a 30-second round.
struct RoundTuning {
    Scenes game;
    int twoCoinScore;
    int threeCoinScore;
    int roundTime;  // seconds; -1: no timer
};

// Places not listed keep a round time and scores of 0.
constexpr RoundTuning ROUNDS[] = {
    {Scenes::CandyShop, 40, 70, 30},    {Scenes::CupcakeShop, 2, 3, -1},     {Scenes::Homewares, 7, 20, 45},
    {Scenes::Groverly, 3, 6, 30},       {Scenes::FashionBoutique, 2, 3, 90}, {Scenes::PawletsPark, 2, 3, -1},
    {Scenes::Glazelle, 27, 38, 35},     {Scenes::StationeryShop, 0, 0, -1},  {Scenes::CakeDrop, 27, 38, -1},
    {Scenes::Batterly, 20, 40, -1},     {Scenes::Cookaroo, 30, 55, 30},      {Scenes::Bowling, 45, 65, -1},
    {Scenes::SledGame, 26, 45, 30},     {Scenes::MatchThree, 75, 100, 60},   {Scenes::ItemHunt, 20, 32, 40},
    {Scenes::DanceParty, 200, 350, -1}, {Scenes::JetGame, 30, 40, 45},       {Scenes::BumperCars, 0, 0, 60},
    {Scenes::Surfing, 0, 0, 60},        {Scenes::LuggageStack, 0, 0, 60},    {Scenes::TrickOrTreat, 0, 0, 30},
    {Scenes::TrolleyStack, 0, 0, 15},   {Scenes::MemoryMatch, 0, 0, 60},     {Scenes::GiftRun, 0, 0, 0},
    {Scenes::MiniGolf, 0, 0, 0},        {Scenes::BoneToss, 0, 0, 60},        {Scenes::InvitationMatch, 0, 0, 40},
    {Scenes::Dorezur, 0, 0, 40},
};

}  // namespace

void SettingsManager::Load() {
    LoadDefaultGlobalData();
    LoadDefaultGameData();
}

void SettingsManager::LoadDefaultGlobalData() {
    // Replaces the whole record, so counters changed during the run return to their defaults and
    // references taken earlier from Global() no longer hold.
    globalSettings_ = std::make_unique<GlobalSettings>();
}

void SettingsManager::LoadDefaultGameData() {
    gameSettings_.clear();
    // A bonus round offers one or two coins, with equal weight, in every game.
    auto counts = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    // One weight per entry of counts, in the same order; the two must stay equal in length.
    auto chances = std::make_shared<std::vector<float>>(std::vector<float>{0.75f, 0.75f});
    for (const auto& entry : EnumTable<Scenes>::entries)
        gameSettings_.push_back(GameSetting{entry.value, 0, 0, 0, counts, chances});
    for (const RoundTuning& r : ROUNDS) SetGameSettings(r.game, r.twoCoinScore, r.threeCoinScore, r.roundTime);
}

void SettingsManager::SetGameSettings(Scenes game, int twoCoinScore, int threeCoinScore, int roundTime) {
    GameSetting* setting = GetGameSettings(game);
    if (!setting) {
        QFLog::LogError("Game Setting not found for " + EnumText(game));
        return;
    }
    setting->twoCoinScore = twoCoinScore;
    setting->threeCoinScore = threeCoinScore;
    setting->RoundTime = roundTime;
}

// The pointer leads into the vector itself, so edits through it change the stored record. Don't
// keep it across LoadDefaultGameData, which clears and refills that vector.
GameSetting* SettingsManager::GetGameSettings(Scenes game) {
    const auto found = std::ranges::find(gameSettings_, game, &GameSetting::Game);
    return found == gameSettings_.end() ? nullptr : &*found;
}

}  // namespace knickets
