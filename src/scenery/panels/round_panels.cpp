// The round's HUD, pause menu, how-to pictures and end of round.
#include "engine/scene/object.hpp"
#include "scenery/panels/panel_builders.hpp"
#include "scenery/places/master_parts.hpp"

namespace knickets::scenery {

void BuildRoundPanels(engine::Object& canvas) {
    BuildInGameHUDPanel(canvas);
    BuildEndGamePanel(canvas);
    BuildPausePanel(canvas);
    BuildGifPanel(canvas);
}

}  // namespace knickets::scenery
