/*
 * Builds the stage on enable unless one is already held, and destroys and clears it on disable.
 */
#include "scenery/kit/figure_on_show.hpp"

#include "engine/scene/object.hpp"
#include "scenery/kit/figure.hpp"

namespace knickets::kit {

void FigureOnShow::OnEnable() {
    if (!stage_) stage_ = PanelStage(Host(), id, height);
}

void FigureOnShow::OnDisable() {
    if (!stage_) return;
    engine::Destroy(*stage_);
    stage_ = nullptr;
}

}  // namespace knickets::kit
