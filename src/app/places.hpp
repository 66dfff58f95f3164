#pragma once
// Every place of the game, registered by name with the scene that builds it.
namespace knickets {

void RegisterPlaces();
const char* FirstPlace();

}  // namespace knickets
