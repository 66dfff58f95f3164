#include "scenery/places/tutorial_route.hpp"

#include <memory>

#include "engine/core/log.hpp"
#include "progression/tutorial/tutorial_manager.hpp"
#include "progression/tutorial/tutorial_states.hpp"

namespace knickets::scenery {

namespace {

/// Where the short route hands over to its last step; the three steps before that never run.
constexpr int SHORT_ROUTE_END = 10;
constexpr int UNUSED_STEPS = 3;

std::vector<std::string> Lines(const char* who, int first, int last) {
    std::vector<std::string> terms;
    for (int i = first; i <= last; ++i)
        terms.push_back(std::string("TutorialText/") + who + "/Text" + std::to_string(i));
    return terms;
}

template <class T>
T& Step(TutorialManager& tutorial) {
    tutorial.tutorialStates.push_back(std::make_unique<T>());
    auto& step = static_cast<T&>(*tutorial.tutorialStates.back());
    step.stepIndex = static_cast<int>(tutorial.tutorialStates.size()) - 1;
    return step;
}

void Speak(TutorialStateSplitDialogue& step, int first, int last) {
    step.messageTerms = Lines("NewUser", first, last);
    step.messagesTermsForReturningPlayers = Lines("ReturningUser", first, last);
}

}  // namespace

void BuildTutorialRoute(TutorialManager& tutorial) {
    tutorial.tutorialStates.clear();
    tutorial.showAds = false;
    Step<TutorialStateStartTutorial>(tutorial);
    Speak(Step<TutorialStateSplitDialogue>(tutorial), 1, 2);  // welcome to the town

    Step<TutorialStatePanToStreetOnOverworld>(tutorial).street = Scenes::MainStreet;
    Step<TutorialStateWaitForStreetClickOnOverworld>(tutorial).street = Scenes::MainStreet;
    Step<TutorialStateWaitForTrigger>(tutorial).waitForTrigger = TutorialStateTriggers::OnReturnToStreet;

    Step<TutorialStatePanToStoreOnStreet>(tutorial).game = Scenes::CandyShop;
    Speak(Step<TutorialStateSplitDialogue>(tutorial), 3, 4);  // this is the candy shop
    Step<TutorialStateWaitForStoreClickOnStreet>(tutorial).game = Scenes::CandyShop;

    auto& round = Step<TutorialStateWaitForGameCompleted>(tutorial);
    round.game = Scenes::CandyShop;
    round.disableButton = true;  // the first round ends on the street, not in a second round
    Speak(Step<TutorialStatePlayedYourFirstGame>(tutorial), 5, 6);

    for (int i = 0; i < UNUSED_STEPS; ++i) Step<TutorialStateCafePan>(tutorial);
    Step<TutorialStateCompleteTutorial>(tutorial);
    tutorial.ShorterTutorialEndStateIndex = SHORT_ROUTE_END;
    if (tutorial.tutorialStates.size() != TUTORIAL_ROUTE_LENGTH)
        engine::Log::Error("The tutorial's route is not as long as its length says");
}

}  // namespace knickets::scenery
