#pragma once
// An on/off button bound to a boolean observable named "Class.Property" (music, sound): a click flips
// the value, and the "disabled" picture shows while it is off, whoever changed it.
#include <string>

#include "framework/controls/better_button.hpp"
#include "framework/observable/observable.hpp"

namespace knickets {

class ObservableToggleButton : public BetterButton {
public:
    engine::Ref<engine::Object> disabledSprite;
    std::string observableTarget;

    /// Null before the button has started.
    Observable<bool>* IsChecked() const { return isChecked.Get(); }
    void OnCheckedChanged();
    /// Flips the value, then plays the click; the button's own click listeners are not called.
    void OnClick() override;

    /// Throws the lookup's error when the target names no boolean observable.
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<Observable<bool>> isChecked;  // may die first, with its owner
};

}  // namespace knickets
