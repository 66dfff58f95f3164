#pragma once
// The back key on an older screen: presses the screen's back button once, unless one of its child
// screens (which have back buttons of their own) is open. Switching it on again re-arms it.
#include <vector>

#include "engine/scene/object.hpp"
#include "framework/controls/simulated_click.hpp"

namespace knickets {

class UI_Close_On_Android_Back : public engine::Component {
public:
    /// The screen's back button: a component that takes simulated clicks.
    engine::Ref<engine::Component> backNavButton;
    std::vector<engine::Ref<engine::Object>> childScreenWithBackButtons;
    bool triggered = false;

    /// From now on the back key is ignored here.
    void DisableTrigger() { triggered = true; }

    void OnEnable() override { triggered = false; }
    void Update() override;
};

/// Whether any of these objects is active in the hierarchy.
bool AnyScreenOpen(const std::vector<engine::Ref<engine::Object>>& screens);

}  // namespace knickets
