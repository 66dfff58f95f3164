/*
 * Turns the back key into one simulated click on the screen's own button, with `triggered`
 * blocking further presses until the component is enabled again.
 */
#include "framework/panels/ui_close_on_android_back.hpp"

#include <algorithm>

#include "engine/input/input.hpp"

namespace knickets {

// Null entries and an empty list count as closed.
bool AnyScreenOpen(const std::vector<engine::Ref<engine::Object>>& screens) {
    return std::ranges::any_of(screens,
                               [](const engine::Ref<engine::Object>& s) { return s && s->ActiveInHierarchy(); });
}

void UI_Close_On_Android_Back::Update() {
    if (!engine::Input::KeyPressed(engine::Key::Back) || triggered || AnyScreenOpen(childScreenWithBackButtons)) return;
    if (auto* button = dynamic_cast<SimulatedClick*>(backNavButton.Get())) button->OnPointerClick(true);
    // A press made while a child screen is open returns earlier, so it does not use up the one
    // click.
    triggered = true;
}

}  // namespace knickets
