// The player's account: codes, e-mail, a name, the calendar and what the game announces.
#include "engine/scene/object.hpp"
#include "scenery/panels/account_panel_builders.hpp"
#include "scenery/places/master_parts.hpp"

namespace knickets::scenery {

void BuildAccountPanels(engine::Object& canvas) {
    BuildEnterEmailPanel(canvas);
    BuildEnterVerificationCodePanel(canvas);
    BuildEnterVIPanel(canvas);
    BuildVIPInfoPanel(canvas);
    BuildEnterSupportCodePanel(canvas);
    BuildEnterNamePanel(canvas);
    BuildAdventCalendarPanel(canvas);
    BuildCrossPromoAdPanel(canvas);
}

}  // namespace knickets::scenery
