/*
 * Records whether a marker is on and shows the matching look, skipping unset objects.
 */
#include "economy/book/selected_dot.hpp"

#include "engine/scene/object.hpp"

namespace knickets {

void SelectedDot::SetSelected(bool selected) {
    selected_ = selected;
    if (selectedObject) selectedObject->SetActive(selected);
    if (unselectedObject) unselectedObject->SetActive(!selected);
}

}  // namespace knickets
