#include "error_watch.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/log.hpp"

namespace drive {

namespace {

struct Chatter {
    std::string_view where, startsWith;
};

// Lines the game writes at error level on purpose, with nothing wrong: the trick-or-treat doors name the
// script they chose, and a box meant to bring a new figure says so when the player already owns every one
// of its rarity (a well-played save), then draws from them all.
constexpr std::array CHATTER = {
    Chatter{"TrickOrTreatGrid::Wake", "SETUP_"},
    Chatter{"UnlockManager::GetRandomKnicketFromKnicketList", "[UnlockManager] Require unique but no unique"}};

bool IsChatter(const engine::LogLine& line) {
    return std::any_of(CHATTER.begin(), CHATTER.end(), [&](const Chatter& c) {
        return line.where == c.where && std::string_view(line.text).starts_with(c.startsWith);
    });
}

}  // namespace

ErrorWatch::ErrorWatch() {
    engine::Log::SetListener([this](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Error && !IsChatter(line)) lines_.push_back(line.where + ": " + line.text);
    });
}

ErrorWatch::~ErrorWatch() {
    engine::Log::SetListener(nullptr);
}

}  // namespace drive
