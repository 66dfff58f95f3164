#pragma once
// The controller of a street, the cafe or the town: a place with no round, where the child walks,
// taps shops and figures, and finds coins.
#include "framework/round/game_controller.hpp"

namespace knickets {

class HubController : public GameController {
public:
    /// The running controller when it is a street's, else null.
    static HubController* Instance();
    /// Sets or clears the street camera's panning lock.
    void DisableCameraPanning(bool locked);
};

}  // namespace knickets
