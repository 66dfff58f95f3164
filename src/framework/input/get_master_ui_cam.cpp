/*
 * Once at start, draws the host's canvas through the panel manager's interface camera; if the
 * canvas, manager or camera is missing, nothing is changed.
 */
#include "engine/ui/canvas.hpp"
#include "framework/input/gravity.hpp"
#include "framework/panels/panel_manager.hpp"

namespace knickets {

void GetMasterUICam::Start() {
    auto* canvas = Host().Get<engine::Canvas>();
    PanelManager* panels = PanelManager::Instance();
    if (!canvas || !panels || !panels->UICamera()) return;
    canvas->camera = *panels->UICamera();
    canvas->planeDistance = PLANE_DISTANCE;
}

}  // namespace knickets
