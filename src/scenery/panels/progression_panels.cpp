// Speech bubbles and the tutorial's pointing hand.
#include "engine/scene/object.hpp"
#include "progression/tutorial/tutorial_hand_hub.hpp"
#include "progression/tutorial/tutorial_manager.hpp"
#include "scenery/panels/speech_bubble_builder.hpp"
#include "scenery/places/master_parts.hpp"

namespace knickets::scenery {

void BuildProgressionPanels(engine::Object& canvas) {
    BuildSpeechBubblePanel(canvas);
    TutorialHandHub& hand = BuildTutorialHandHub(canvas);
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->tutorialHandHub = hand;
}

}  // namespace knickets::scenery
