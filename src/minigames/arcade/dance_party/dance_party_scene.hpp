/*
 * Names the dance game's scene and declares the function that builds it.
 */
#pragma once
namespace engine {
class Scene;
}

namespace knickets::dance_party {

inline constexpr const char* DANCE_PARTY_SCENE = "Knickets_DanceParty";

void BuildDancePartyScene(engine::Scene& scene);

}  // namespace knickets::dance_party
