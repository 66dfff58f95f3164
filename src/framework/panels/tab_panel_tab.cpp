/*
 * Passes a tab's clicks to its page and swaps the tab's two looks. The click does not touch the
 * looks: the tab panel sets them as it switches, so they follow the page however it was opened.
 */
#include "framework/panels/tab_panel_tab.hpp"

#include "framework/controls/better_button.hpp"
#include "framework/controls/tutorial_status.hpp"
#include "framework/panels/tab_sub_panel.hpp"

namespace knickets {

// A button set beforehand is kept. Call this once per tab, since each call adds the listener.
void TabPanelTab::Initialize(TabSubPanel& page) {
    subPanel = page;
    if (!button) button = Host().GetInChildren<BetterButton>(true);
    if (button) button->OnClickHandler().Add(*this, &TabPanelTab::OnTabClicked);
}

void TabPanelTab::SetTabActive() {
    if (activeTab) activeTab->SetActive(true);
    if (inactiveTab) inactiveTab->SetActive(false);
}

void TabPanelTab::SetTabInactive() {
    if (activeTab) activeTab->SetActive(false);
    if (inactiveTab) inactiveTab->SetActive(true);
}

void TabPanelTab::OnTabClicked() {
    // Only clicks are ignored during a tutorial; code can still switch through the page's Show.
    if (TutorialStatus::IsTutorialActive()) return;
    if (subPanel) subPanel->Show();
}

}  // namespace knickets
