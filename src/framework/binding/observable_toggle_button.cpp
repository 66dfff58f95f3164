/*
 * Ties a button to its boolean observable: a click only writes the value, and the picture is
 * redrawn by the observer callback.
 */
#include "framework/binding/observable_toggle_button.hpp"

#include "engine/scene/object.hpp"

namespace knickets {

void ObservableToggleButton::Start() {
    Observable<bool>& target = Observable<bool>::Find(observableTarget);
    isChecked = target;
    target.AddObserver(*this, &ObservableToggleButton::OnCheckedChanged);
    // Called by hand once, so that the picture matches the value before any change.
    OnCheckedChanged();
}

void ObservableToggleButton::OnDestroy() {
    if (auto* target = isChecked.Get()) target->RemoveObserver(*this, &ObservableToggleButton::OnCheckedChanged);
    // A later click then only plays its sound.
    isChecked = nullptr;
}

void ObservableToggleButton::OnCheckedChanged() {
    auto* target = isChecked.Get();
    if (auto* picture = disabledSprite.Get(); picture && target) picture->SetActive(!target->Value());
}

void ObservableToggleButton::OnClick() {
    if (auto* target = isChecked.Get()) target->SetValue(!target->Value());
    PlayClick();
}

}  // namespace knickets
