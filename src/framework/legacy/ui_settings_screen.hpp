#pragma once
// The older settings screen: music and sound switches, the version, help and restoring purchases.
// Its switches only save the profile; the screen's wiring turns the sound on and off.
#include <string>

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/text/text.hpp"
#include "framework/controls/ui_touch_toggle_button.hpp"

namespace knickets {

class UI_Settings_Screen : public engine::Component {
public:
    engine::Ref<UI_TouchToggleButton> _musicToggle;
    engine::Ref<UI_TouchToggleButton> _sfxToggle;
    engine::Ref<engine::Text> versionText;

    /// Bound to the switches' change events.
    void OnMusicToggle(bool isOn);
    void OnSfxToggle(bool isOn);
    /// The help page for the language in use, once a grown-up has answered the gate.
    void OnClickHelp();
    void OnClickRestorePurchases();

    void Start() override;
};

}  // namespace knickets
