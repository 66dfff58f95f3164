#pragma once
// Two pictures for an on and an off state; a button on the same object flips it.
#include "engine/ui/ui_image.hpp"

namespace knickets {

class SpriteToggle : public engine::Component {
public:
    engine::Ref<engine::UiImage> enabled;   // shown when on
    engine::Ref<engine::UiImage> disabled;  // shown when off

    bool IsEnabled() const { return isEnabled_; }
    /// Stores only; the pictures change at the next refresh.
    void SetIsEnabled(bool value) { isEnabled_ = value; }
    void SetEnabled(bool value);
    void Toggle();
    /// Shows the picture that matches the state.
    void Initiallize();

    void Start() override;

private:
    bool isEnabled_ = false;
};

}  // namespace knickets
