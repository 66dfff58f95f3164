#include "economy/collection/older/ui_navigation_button.hpp"

#include "engine/scene/object.hpp"

namespace knickets {

void UI_Navigation_Button::OnPointerClick(bool /*fakeClick*/) {
    // Off first: a screen that closes itself and opens another ends with the other showing.
    for (const auto& o : disableObjects)
        if (o) o->SetActive(false);
    for (const auto& o : enableObjects)
        if (o) o->SetActive(true);
    onClick();
}

}  // namespace knickets
