/*
 * Keeps one factory per scene name and calls it on each lookup.
 */
#include "game_player.hpp"

namespace drive {

namespace {
std::map<std::string, GamePlayers::Factory>& Table() {
    // Built on first use, because players register themselves during static initialisation.
    static std::map<std::string, GamePlayers::Factory> table;
    return table;
}
}  // namespace

void GamePlayers::Register(const std::string& scene, Factory make) {
    Table()[scene] = std::move(make);
}

std::unique_ptr<GamePlayer> GamePlayers::For(const std::string& scene) {
    auto it = Table().find(scene);
    return it == Table().end() ? nullptr : it->second();
}

}  // namespace drive
