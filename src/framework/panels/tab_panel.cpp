/*
 * Keeps one page visible at a time out of a set paired with tabs. Waking hands each page a switch
 * callback, so a page's own Show comes back here to ShowSubPanel. The remembered page is set by
 * waking and by each switch, and is the one OnShow opens.
 */
#include "framework/panels/tab_panel.hpp"

#include <stdexcept>

namespace knickets {

void TabPanel::Wake() {
    Panel::Wake();
    const auto pages = Host().GetAllInChildren<TabSubPanel>(true);
    const auto found = Host().GetAllInChildren<TabPanelTab>(true);
    if (pages.size() != found.size())
        throw std::invalid_argument("Number of TabSubPanels does not match number of TabPanelTabs");
    subPanels.assign(pages.begin(), pages.end());
    tabs.assign(found.begin(), found.end());
    const auto switchTo = [self = engine::Ref<TabPanel>(this)](TabSubPanel& page) {
        if (self) self->ShowSubPanel(page);
    };
    for (size_t i = 0; i < pages.size(); ++i) {
        pages[i]->Initiailize(*this, *found[i], switchTo);
        found[i]->Initialize(*pages[i]);
    }
    lastSubPanel = pages.empty() ? nullptr : pages.front();
    // A page asked for through ShowPanel before waking wins over the first one.
    if (requestedSubPanel_) lastSubPanel = requestedSubPanel_;
}

void TabPanel::ShowSubPanel(TabSubPanel& page) {
    // Comes before the switch because OnShow may bring up the remembered page; the steps below
    // then settle on this one.
    Show();
    if (Host().ChildCount() > 0) Host().Child(0).SetActive(true);
    for (const engine::Ref<TabSubPanel>& other : subPanels) {
        if (!other || other.Get() == &page) continue;
        other->Host().SetActive(false);
        if (other->Tab()) other->Tab()->SetTabInactive();
    }
    page.Host().SetActive(true);
    if (page.Tab()) page.Tab()->SetTabActive();
    lastSubPanel = page;
}

void TabPanel::OnShow() {
    Panel::OnShow();
    // A page left open from an earlier showing stays as it is.
    if (lastSubPanel) lastSubPanel->Show();
}

}  // namespace knickets
