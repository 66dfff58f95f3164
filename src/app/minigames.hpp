#pragma once
// Every minigame, registered with the scene that builds it; the one list that names the games.
namespace knickets {

void RegisterMinigames();

}  // namespace knickets
