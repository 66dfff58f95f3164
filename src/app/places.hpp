#pragma once
// Every place of the game, registered by name with the scene that builds it.
namespace knickets {

void RegisterPlaces();
/// Puts the sky and the logo in the window at once, before the heavy start-up; the first place replaces them.
void ShowBootPicture();
const char* FirstPlace();

}  // namespace knickets
