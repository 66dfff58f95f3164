#pragma once
// One page of a tab panel. Pages are not panels: showing one asks its tab panel to switch to it.
#include <functional>

#include "engine/scene/component.hpp"

namespace knickets {

class TabPanel;
class TabPanelTab;

class TabSubPanel : public engine::Component {
public:
    bool initialized = false;
    engine::Ref<TabPanel> mainPanel;
    engine::Ref<TabPanelTab> tab;
    std::function<void(TabSubPanel&)> showSubPanel;  // the owning panel's page switch

    TabPanelTab* Tab() const { return tab.Get(); }

    /// Pairs the page with its panel and tab; the panel does this when it is made.
    void Initiailize(TabPanel& owner, TabPanelTab& pageTab, std::function<void(TabSubPanel&)> switchTo);
    /// Switches to this page unless it already shows.
    void Show();

    virtual void Initialize() { initialized = true; }
    /// The page has been switched to.
    virtual void OnShow() {}
};

}  // namespace knickets
