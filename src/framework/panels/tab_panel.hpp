#pragma once
// A panel of pages with a row of tabs; one page shows at a time and the panel remembers the last one.
// Pages and tabs are found among its descendants when it is made and paired by order, so there must
// be as many of each; its first child is the content that holds the pages.
#include <vector>

#include "framework/panels/panel.hpp"
#include "framework/panels/tab_panel_tab.hpp"
#include "framework/panels/tab_sub_panel.hpp"

namespace knickets {

class TabPanel : public Panel {
public:
    std::vector<engine::Ref<TabSubPanel>> subPanels;
    std::vector<engine::Ref<TabPanelTab>> tabs;
    engine::Ref<TabSubPanel> lastSubPanel;

    /// Shows this panel on `page`, and only that page.
    void ShowSubPanel(TabSubPanel& page);

    /// The first page whose object carries a T, or null.
    template <class T>
    T* GetPanel() const {
        for (const engine::Ref<TabSubPanel>& ref : subPanels)
            if (const TabSubPanel* page = ref.Get())
                if (T* found = page->Host().template Get<T>()) return found;
        return nullptr;
    }
    /// Opens the panel on the page that carries a T, also before it has ever been shown.
    template <class T>
    void ShowPanel() {
        if (T* found = GetPanel<T>()) {
            found->Host().template Get<TabSubPanel>()->Show();
            return;
        }
        // Never shown, so its pages are not paired yet: it opens on that page when it wakes.
        if (!subPanels.empty()) return;
        if (T* page = Host().template GetInChildren<T>(true)) {
            requestedSubPanel_ = page->Host().template Get<TabSubPanel>();
            Show();
        }
    }

    void Wake() override;
    void OnShow() override;

private:
    engine::Ref<TabSubPanel> requestedSubPanel_;
};

}  // namespace knickets
