/*
 * Ties a page to its tab panel: showing it runs the panel's switch first, then the page's own
 * OnShow.
 */
#include "framework/panels/tab_sub_panel.hpp"

#include "engine/scene/object.hpp"
#include "framework/panels/tab_panel.hpp"

namespace knickets {

void TabSubPanel::Initiailize(TabPanel& owner, TabPanelTab& pageTab, std::function<void(TabSubPanel&)> switchTo) {
    mainPanel = owner;
    tab = pageTab;
    showSubPanel = std::move(switchTo);
    // Comes last, so an override can already use the panel, the tab and the switch.
    Initialize();
}

void TabSubPanel::Show() {
    if (Host().ActiveInHierarchy()) return;
    if (showSubPanel) showSubPanel(*this);
    OnShow();
}

}  // namespace knickets
