/*
 * Finds a panel by the short name of its run-time type, so the class actually created has to match
 * and a subclass of the named one does not. Renaming a panel class therefore breaks callers
 * without a compile error.
 */
#include "hub/hud/panel_by_kind.hpp"

#include <typeinfo>

#include "framework/core/qf_log.hpp"
#include "framework/core/type_name.hpp"
#include "framework/panels/panel_manager.hpp"

namespace knickets {

Panel* FindPanelOfKind(std::string_view kind) {
    PanelManager* manager = PanelManager::Instance();
    if (!manager) return nullptr;
    for (const engine::Ref<Panel>& ref : manager->loadedPanels)
        if (Panel* panel = ref.Get(); panel && ShortTypeName(typeid(*panel)) == kind) return panel;
    return nullptr;
}

void ShowPanelOfKind(std::string_view kind) {
    if (Panel* panel = FindPanelOfKind(kind))
        panel->Show();
    else
        QFLog::LogError("null on ShowPanel");
}

void HidePanelOfKind(std::string_view kind) {
    if (Panel* panel = FindPanelOfKind(kind)) panel->Hide(true);
}

}  // namespace knickets
