#pragma once
// The tab of one page: an active and an inactive look, and a button (a direct child) that opens the page.
#include "engine/scene/object.hpp"

namespace knickets {

class BetterButton;
class TabSubPanel;

class TabPanelTab : public engine::Component {
public:
    engine::Ref<engine::Object> activeTab;    // shown while its page is selected
    engine::Ref<engine::Object> inactiveTab;  // shown otherwise
    engine::Ref<BetterButton> button;
    engine::Ref<TabSubPanel> subPanel;

    BetterButton* Button() const { return button.Get(); }

    /// Remembers its page and listens to its button.
    void Initialize(TabSubPanel& page);
    void SetTabActive();
    void SetTabInactive();

private:
    void OnTabClicked();
};

}  // namespace knickets
