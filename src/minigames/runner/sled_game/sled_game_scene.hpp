#pragma once
// The sled run's scene: the winter sky, the course that streams in, the sled and the round.
namespace engine {
class Scene;
}

namespace knickets::sled_game {

inline constexpr const char* SLED_GAME_SCENE = "Knickets_SledGame";

void BuildSledGameScene(engine::Scene& scene);

}  // namespace knickets::sled_game
