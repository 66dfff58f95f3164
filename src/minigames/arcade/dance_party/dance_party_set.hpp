#pragma once
// The party room around the lanes: a glittering back wall, a floor of coloured tiles, the mirror ball,
// and the dancer with her own moves.
namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace knickets::dance_party {

void BuildPartyRoom(engine::Object& set);
/// The dancer, feet on the floor at her place; returns her animator, which knows "DanceMove" and "Stumble".
engine::Animator& BuildDancer(engine::Object& set);

}  // namespace knickets::dance_party
