#pragma once
// Engine-private: the platform layer pumps the window's events through this.
#include <SDL.h>

namespace engine {

SDL_Window* DisplayWindow();

}  // namespace engine
