/*
 * Hands out the engine's touches for this frame and checks them against the interface.
 */
#include "framework/input/input_helper.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/event_system.hpp"

namespace knickets {

std::vector<engine::Touch> InputHelper::GetTouches() {
    return engine::Input::Touches();
}

const engine::Touch& InputHelper::GetTouch(int index) {
    // Bound by reference, so the touch handed back lives in the engine's list and not in a local
    // copy.
    const auto& all = engine::Input::Touches();
    if (index < 0 || index >= static_cast<int>(all.size())) throw std::out_of_range("InputHelper::GetTouch");
    return all[static_cast<size_t>(index)];
}

bool InputHelper::IsPointerOverUI() {
    const auto& all = engine::Input::Touches();
    // Asks by finger id, not by place in the list, and stops at the first finger that is over
    // something.
    return std::ranges::any_of(all,
                               [](const engine::Touch& t) { return engine::EventSystem::IsPointerOverUi(t.fingerId); });
}

}  // namespace knickets
