/*
 * Names the match three scene and declares the function that fills it.
 */
#pragma once
namespace engine {
class Scene;
}

namespace knickets::match_three {

inline constexpr const char* MATCH_THREE_SCENE = "Knickets_MatchThree";

void BuildMatchThreeScene(engine::Scene& scene);

}  // namespace knickets::match_three
