#pragma once
// A toggle drawn by swapping one image's sprite: pressed (on), disabled (off) or greyed out. Once
// greyed out it ignores presses for good.
#include "engine/core/signal.hpp"
#include "engine/ui/ui_image.hpp"

namespace knickets {

class UI_TouchToggleButton : public engine::Component {
public:
    engine::Ref<engine::UiImage> TargetGraphic;
    engine::SpriteRef PressedSprite;
    engine::SpriteRef DisabledSprite;
    engine::SpriteRef GreyedSprite;
    engine::Signal<bool> onValueChanged;
    bool greyedOut = false;

    bool isOn() const { return _isOn; }
    /// Stores and shows the value without raising `onValueChanged`.
    void SetIsOn(bool value);
    void UpdateValues();
    /// Bound to its button: flips the value and tells the listeners.
    void OnPressed();
    void GreyOutButton();

    void OnEnable() override;

private:
    bool _isOn = false;
};

}  // namespace knickets
