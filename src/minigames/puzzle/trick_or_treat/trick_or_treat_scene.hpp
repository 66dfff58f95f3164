/*
 * Gives the door game's scene name and the function that builds it.
 */
#pragma once
namespace engine {
class Scene;
}

namespace knickets::trick_or_treat {

inline constexpr const char* TRICK_OR_TREAT_SCENE = "Knickets_TrickOrTreat";

void BuildTrickOrTreatScene(engine::Scene& scene);

}  // namespace knickets::trick_or_treat
