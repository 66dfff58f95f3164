// Dialogs and the backdrop behind one that must be answered, the loading pop-up and the curtain between places.
#include "engine/scene/object.hpp"
#include "scenery/panels/panel_builders.hpp"
#include "scenery/places/master_parts.hpp"

namespace knickets::scenery {

void BuildSharedPanels(engine::Object& canvas) {
    BuildBlackBackgroundPanel(canvas);
    BuildDialogPanel(canvas);
    BuildLoadingPopupPanel(canvas);
    BuildSceneTransitionPanel(canvas);
    BuildSettingsPanels(canvas);
}

}  // namespace knickets::scenery
