#include "app/minigames.hpp"

namespace knickets {

void RegisterMinigames() {}

}  // namespace knickets
