#pragma once
// The narrator's speech bubble and the tutorial's pointing hand, over everything else.
namespace engine {
class Object;
}

namespace knickets {
class SpeechBubblePanel;
class TutorialHandHub;
}  // namespace knickets

namespace knickets::scenery {

SpeechBubblePanel& BuildSpeechBubblePanel(engine::Object& canvas);
TutorialHandHub& BuildTutorialHandHub(engine::Object& canvas);

}  // namespace knickets::scenery
