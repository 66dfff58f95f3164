/*
 * Holds an on-off state that code or a click can change, and enables the mark's graphic to match.
 */
#include "engine/ui/toggle.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/interactable.hpp"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // State and mark are updated first, so listeners see both already changed.
    SetIsOnWithoutNotify(on);
    OnValueChanged.Raise(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowMark();
}

void Toggle::ShowMark() {
    if (Graphic* mark = graphic.Get()) mark->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (interactable && GroupsAllowInteraction(Host())) SetIsOn(!isOn_);
}

}  // namespace engine
