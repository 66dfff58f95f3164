#pragma once
// A game's player: plays one round of its game through input alone, as a child would. It may read
// where things are on the screen, but it acts only by touches, keys and tilt.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace drive {

class Driver;

enum class PlayStyle { Good, Clumsy, Idle };

struct RoundResult {
    int score = 0;
    int coins = 0;
};

class GamePlayer {
public:
    virtual ~GamePlayer() = default;
    /// From the game's first screen (its how-to, if shown) to the end-of-round panel.
    virtual RoundResult PlayRound(Driver& driver, PlayStyle style) = 0;
};

/// The players of every game, by the game's scene name; each game's folder registers its own.
class GamePlayers {
public:
    using Factory = std::function<std::unique_ptr<GamePlayer>()>;
    static void Register(const std::string& scene, Factory make);
    /// Null when the scene has no player.
    static std::unique_ptr<GamePlayer> For(const std::string& scene);
};

}  // namespace drive
