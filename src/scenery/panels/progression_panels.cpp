// Speech bubbles, the tutorial's pointing hand and the quest screens.
#include "engine/scene/object.hpp"
#include "scenery/panels/progression_panel_builders.hpp"
#include "scenery/panels/speech_bubble_builder.hpp"
#include "scenery/places/master_parts.hpp"

namespace knickets::scenery {

void BuildProgressionPanels(engine::Object& canvas) {
    BuildQuestPanel(canvas);
    BuildQuestPopupPanel(canvas);
    BuildSpeechBubblePanel(canvas);
    BuildTutorialHandHub(canvas);  // the tutorial finds it when it first points
}

}  // namespace knickets::scenery
