#pragma once
// Touches as every place reads them: the engine's list for this frame, and whether a finger is on the
// interface. Only real touches count (the mouse is touch 0).
#include <vector>

#include "engine/input/input.hpp"

namespace knickets {

class InputHelper {
public:
    /// A fresh copy of this frame's touches; empty when there are none.
    static std::vector<engine::Touch> GetTouches();
    static const std::vector<engine::Touch>& touches() { return engine::Input::Touches(); }
    static int touchCount() { return engine::Input::TouchCount(); }
    /// `index` must be below touchCount().
    static const engine::Touch& GetTouch(int index);
    /// Whether any current touch is over an element of the interface; false without touches.
    static bool IsPointerOverUI();
};

}  // namespace knickets
