#include "scenery/places/tutorial_route.hpp"

#include <memory>

#include "engine/core/log.hpp"
#include "engine/scene/scene_manager.hpp"
#include "progression/tutorial/tutorial_manager.hpp"
#include "progression/tutorial/tutorial_states.hpp"

namespace knickets::scenery {

namespace {

/// Where the short route hands over to its last step; the three steps before that never run.
constexpr int SHORT_ROUTE_END = 26;
constexpr int UNUSED_STEPS = 3;
/// The shop that the route opens with the keys of the first level.
constexpr Scenes FIRST_LOCKED_SHOP = Scenes::Glazelle;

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

void Say(TutorialStateDialogue& step, int first, int last) {
    step.messageTerms = Lines("NewUser", first, last);
}

/// Places a step that moves on at once where a place is not in this build, so that every step keeps its
/// number and a saved place on the route means the same in every build.
void Skipped(TutorialManager& tutorial, int steps) {
    for (int i = 0; i < steps; ++i) Step<TutorialStateCafePan>(tutorial);
}

bool Built(Scenes place) {
    return engine::SceneManager::Exists(SceneName(place));
}

void GoTo(TutorialManager& tutorial, Scenes place) {
    Step<TutorialStateGoToScene>(tutorial).scene = place;
}

/// Points at the quest button until the quest is claimed; a player holding another quest moves on.
void ClaimQuest(TutorialManager& tutorial, const char* quest, int firstLine, int lastLine) {
    auto& step = Step<TutorialStateOpenTheQuestPanel>(tutorial);
    step.milestone = std::string("Claimed ") + quest;
    step.targetQuest = quest;
    step.mustInteractToComplete = true;
    step.stateToSkipTo = &step;
    Say(step, firstLine, lastLine);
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

    // The first quest: the round just played. Its claim is the first level, and the keys for a shop.
    GoTo(tutorial, Scenes::MainStreet);
    ClaimQuest(tutorial, "CandyShop-Common_PlayGame-0", 7, 8);

    // The second: open the shop with those keys. Once bought it opens by itself, and the child plays it.
    if (Built(FIRST_LOCKED_SHOP)) {
        GoTo(tutorial, Scenes::MainStreet);
        Step<TutorialStatePanToStoreOnStreet>(tutorial).game = FIRST_LOCKED_SHOP;
        auto& unlock = Step<TutorialStateWaitForStoreUnlockOnStreet>(tutorial);
        unlock.milestone = "UnlockedShop";
        unlock.store = FIRST_LOCKED_SHOP;
        unlock.mustInteractToComplete = true;
        Say(unlock, 9, 10);
        Step<TutorialStateWaitForNotInGame>(tutorial);
        GoTo(tutorial, Scenes::MainStreet);
        ClaimQuest(tutorial, "None-Common_UnlockShop-0", 11, 11);
    } else {
        engine::Log::Info("The tutorial leaves out the shop to open: its game is not in this build");
        Skipped(tutorial, 6);
    }

    // The third, in the cafe: buy a piece of furniture and place it. Its quest is claimed back in the
    // street, where the quest button is; the cafe's own buttons take that corner.
    GoTo(tutorial, Scenes::MainStreet);
    if (Built(Scenes::Cafe)) {
        auto& cafe = Step<TutorialStateGoToTheCafe>(tutorial);
        Say(cafe, 12, 12);
        Say(Step<TutorialStateClickButtonGetItems>(tutorial), 13, 13);
        Say(Step<TutorialStateClickButtonCustomise>(tutorial), 14, 14);
        GoTo(tutorial, Scenes::MainStreet);
        ClaimQuest(tutorial, "Cafe-Common_BuyFurniture-0", 11, 11);
    } else {
        engine::Log::Info("The tutorial leaves out the cafe: it is not in this build");
        Skipped(tutorial, 5);
    }

    Say(Step<TutorialStateTutorialQuestsComplete>(tutorial), 15, 15);
    Step<TutorialStateWaitForClickOnGiftBox>(tutorial);

    Skipped(tutorial, UNUSED_STEPS);
    Step<TutorialStateCompleteTutorial>(tutorial);
    tutorial.ShorterTutorialEndStateIndex = SHORT_ROUTE_END;
    if (tutorial.tutorialStates.size() != TUTORIAL_ROUTE_LENGTH)
        engine::Log::Error("The tutorial's route is not as long as its length says");
}

}  // namespace knickets::scenery
