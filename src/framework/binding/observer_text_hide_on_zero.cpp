#include "framework/binding/observer_text_hide_on_zero.hpp"

#include "engine/scene/object.hpp"

namespace knickets {

void ObserverTextHideOnZero::OnValueChanged() {
    ObserverText::OnValueChanged();
    if (auto* linked = hideOnZero.Get()) linked->SetActive(Value().Value() != 0);
}

}  // namespace knickets
