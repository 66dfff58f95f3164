// The first round teaches itself: jump one doughnut (twice), then a row of three with a jump in the air
// (twice), and only then the countdown. A bump starts the stage again. While the stages run, the clock
// stands still and doughnuts give no points.
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect_geometry.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/panels/panel_manager.hpp"
#include "minigames/arcade/glazelle/glazelle_character.hpp"
#include "minigames/arcade/glazelle/glazelle_controller.hpp"
#include "progression/tutorial/pointer_hand.hpp"
#include "progression/tutorial/speech_bubble_panel.hpp"
#include "progression/tutorial/tutorial_hand_hub.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets::glazelle {

using namespace engine;

namespace {
// In world units: the hand aims 1.5 above the spawn point, not the runner's current position, so a
// jump does not shift it.
constexpr Vec3 HAND_ABOVE_RUNNER{0, 1.5f, 0};
constexpr float TUTORIAL_ROLL_DELAY = 1;  // seconds before the first stage's sets may roll
// Clean sets needed in a row. One bump ends the test, and the demonstration is played again before
// the count restarts from nothing.
constexpr int TESTS_PER_STAGE = 2;
constexpr float SET_TO_HAND = 0.5f;  // the hand taps, and the stage freezes, 1 s after a set starts
constexpr float HAND_TO_PAUSE = 0.5f;

namespace panels {
Camera* UICamera() {
    const PanelManager* manager = PanelManager::Instance();
    return manager ? manager->UICamera() : nullptr;
}
}  // namespace panels

std::vector<int> OneDonut() {
    return {0};
}
std::vector<int> RowOfThree() {
    return {0, 0, 0};
}
}  // namespace

void GlazelleController::FinishedTutorial() {
    // The how-to's pages are read; the stages follow. The how-to is not marked done until the round is.
    StartTutorialGame();
}

// FirstSpawnAfterTutorial takes the clock's lock off again. Both routines start together: the
// rolling delay is over after 1 s, well before TutorialStageOne sends its first doughnut at 3 s.
void GlazelleController::StartTutorialGame() {
    lockTimer = true;
    if (character) character->PauseForTutorial(false);
    StartRoutine(StartRolling(TUTORIAL_ROLL_DELAY, false));
    StartRoutine(TutorialStageOne(true));
}

// Without a tutorial manager, a hand or a spawn point this does nothing, and the stage carries on
// without the gesture.
void GlazelleController::TutorialHandTap() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    TutorialHandHub* hand = tutorial ? tutorial->GetTutorialHandHub() : nullptr;
    if (!hand || !characterSpawn) return;
    hand->Scale(1);
    // The hand moves on the interface: the point above the runner goes through the screen to get there.
    const Vec3 above = characterSpawn->transform.Position() + HAND_ABOVE_RUNNER;
    // This value stays in use if there is no main camera, the hand's parent has no rectangle, or
    // the screen point cannot be placed on that rectangle.
    Vec3 at = hand->FromWorld(above);
    const Camera* camera = Camera::Main();
    const Object* layer = hand->Host().Parent();
    const RectTransform* layerRect = layer ? layer->Get<RectTransform>() : nullptr;
    Vec2 local{0};
    // Two cameras take part: the main one turns the world point into a screen point, the interface
    // one turns that into a point local to the hand's parent.
    if (camera && layerRect &&
        ScreenPointToLocalPointInRectangle(*layerRect, Vec2(camera->WorldToScreen(above)), panels::UICamera(), local))
        at = {local, 0};
    hand->ClickFingerFast(at);
}

// `then` holds the tutorial's next step, so it is handed to the bubble or, when there is none, run
// at once. Dropping it would leave the sequence stuck on a frozen stage.
void GlazelleController::Say(const std::string& term, std::function<void()> then) {
    PanelManager* panels = PanelManager::Instance();
    SpeechBubblePanel* bubble = panels ? panels->GetPanel<SpeechBubblePanel>() : nullptr;
    if (!bubble) return then();
    bubble->ShowSingleMessage(term, tutorialCharacter, std::move(then));
}

// Counted from the set's start, the hand taps at 0.5 s and the stage freezes at 1 s; the bubble's
// callback then goes on to TutorialStageOneComplete. A retry leads in with 1 s instead of 3 s.
Routine GlazelleController::TutorialStageOne(bool firstTime) {
    if (character) character->PauseForTutorial(false);
    co_await wait::Seconds{firstTime ? 3.f : 1.f};
    // Started, not awaited, so that the waits below count from the moment the set begins.
    StartRoutine(SpawnDonut(true, OneDonut()));
    co_await wait::Seconds{SET_TO_HAND};
    TutorialHandTap();
    co_await wait::Seconds{HAND_TO_PAUSE};
    PauseForTutorialStage();
    Say("Glazelle/TapToJump", [this] { TutorialStageOneComplete(); });
}

// The jump is made here by the script as the answer to the bubble. The stage has to be released
// first, and the testing phase follows, where the player must jump unaided.
void GlazelleController::TutorialStageOneComplete() {
    UnPauseForTutorialStage();
    if (!character) return;
    character->Jump();
    character->TutorialLockDoubleJump();
    character->UnPauseForTutorial();
    StartRoutine(TutorialStageOneTestingPhase());
}

// Await this rather than starting it on its own: `passed` refers to a local of the waiting caller.
// The result comes from watching `streak`, a member that changes outside this routine while it
// waits.
Routine GlazelleController::TutorialTest(std::vector<int> set, int passedAt, float leadIn, bool& passed) {
    co_await wait::Seconds{leadIn};
    passed = true;
    for (int pass = 0; pass < TESTS_PER_STAGE; ++pass) {
        // Starts at 1 because 0 is read as a bump. With one added per doughnut, a single one
        // brings it to 2 and a row of three to 4, the two `passedAt` values in use. Without the
        // reset, the second pass would succeed at once on the first one's streak.
        streak = 1;
        StartRoutine(SpawnDonut(true, set));
        while (true) {
            if (streak == 0) {
                passed = false;
                co_return;
            }
            if (streak >= passedAt) break;
            // Gives the frame back; without it `streak` could not change and the loop would not
            // end.
            co_await wait::NextFrame{};
        }
    }
}

Routine GlazelleController::TutorialStageOneTestingPhase() {
    bool passed = false;
    co_await TutorialTest(OneDonut(), 2, 2, passed);
    if (passed)
        StartRoutine(TutorialStageOneCongratulations());
    else
        StartRoutine(TutorialStageOne(false));
}

Routine GlazelleController::TutorialStageOneCongratulations() {
    if (character) character->PauseForTutorial(false);
    co_await wait::Seconds{1};
    Say("Glazelle/DoubleTapToTryJump", [this] { StartRoutine(TutorialStageTwo()); });
}

Routine GlazelleController::TutorialStageTwo() {
    if (character) character->PauseForTutorial(false);
    co_await wait::Seconds{1};
    StartRoutine(SpawnDonut(true, RowOfThree()));
    co_await wait::Seconds{SET_TO_HAND};
    TutorialHandTap();
    co_await wait::Seconds{HAND_TO_PAUSE};
    PauseForTutorialStage();
    Say("Glazelle/TapToJump", [this] { TutorialStageTwoComplete(); });
}

// This is only the first of two jumps, so UnPauseForTutorial is left to
// TutorialStageThreeComplete.
void GlazelleController::TutorialStageTwoComplete() {
    UnPauseForTutorialStage();
    if (!character) return;
    character->Jump();
    character->TutorialLockDoubleJump();
    StartRoutine(TutorialStageThree());
}

// Freezes the demonstration half a second after its first jump. The double jump is unlocked
// beforehand, because TutorialStageThreeComplete calls Jump() again from this point.
Routine GlazelleController::TutorialStageThree() {
    co_await wait::Seconds{0.5f};
    if (!character) co_return;
    character->TutorialUnLockDoubleJump();
    PauseForTutorialStage();
    character->PauseAnimation();
    co_await wait::Seconds{0.1f};
    TutorialHandTap();
    // The bubble stops the clock the hand grows on: let it show first, while the stage stands frozen.
    co_await wait::Seconds{PointerHand::SCALE_DURATION};
    Say("Glazelle/DoubleTapToJump", [this] { TutorialStageThreeComplete(); });
}

void GlazelleController::TutorialStageThreeComplete() {
    UnPauseForTutorialStage();
    if (!character) return;
    character->UnPauseAnimation();
    character->Jump();
    character->TutorialLockDoubleJump();
    character->UnPauseForTutorial();
    StartRoutine(TutorialStageThreeTestingPhase());
}

// The row must be cleared twice, `streak` going from 1 to 4 each time. A bump leads back to
// TutorialStageTwo, not to stage three, because the second jump is shown as a continuation of the
// first.
Routine GlazelleController::TutorialStageThreeTestingPhase() {
    bool passed = false;
    co_await TutorialTest(RowOfThree(), 4, 1.5f, passed);
    if (passed)
        StartRoutine(TutorialStageThreeCongratulations());
    else
        StartRoutine(TutorialStageTwo());
}

Routine GlazelleController::TutorialStageThreeCongratulations() {
    if (character) character->PauseForTutorial(false);
    co_await wait::Seconds{1.5f};
    Say("Glazelle/LetsPlay", [this] { StartRoutine(FirstSpawnAfterTutorial()); });
}

// The countdown runs alongside, so the 4.5 s are measured from its start. Only then are the
// runner, the stage and the clock released together.
Routine GlazelleController::FirstSpawnAfterTutorial() {
    StartRoutine(Countdown());
    co_await wait::Seconds{4.5f};
    if (character) character->UnPauseForTutorial();
    pausedForTutorial = false;
    lockTimer = false;
}

}  // namespace knickets::glazelle
