#pragma once
// The steps of the tutorial's route, from the town's first words to the first figures.
#include <functional>
#include <string>

#include "framework/core/scenes.hpp"
#include "progression/tutorial/tutorial_state_base.hpp"
#include "progression/tutorial/tutorial_world.hpp"

namespace knickets {

class BetterButton;
class HUDPanel;

/// Chooses the short route, then moves on.
class TutorialStateStartTutorial : public TutorialStateBase {
public:
    TutorialStateStartTutorial();
    void RunState(TutorialStateTriggers trigger) override;
};

/// Ends the tutorial.
class TutorialStateCompleteTutorial : public TutorialStateBase {
public:
    TutorialStateCompleteTutorial();
    void RunState(TutorialStateTriggers trigger) override;
};

/// Moves on at once; fills places on the route that never run.
class TutorialStateCafePan : public TutorialStateBase {
public:
    void RunState(TutorialStateTriggers trigger) override;
};

/// Waits for one trigger; loads `triggerLocation` first when no place is loaded yet.
class TutorialStateWaitForTrigger : public TutorialStateCounter {
public:
    TutorialStateTriggers waitForTrigger = TutorialStateTriggers::None;
    Scenes triggerLocation = Scenes::None;

    void Initialise() override;
    void RunState(TutorialStateTriggers trigger) override;
};

/// A step that pans the loaded place's camera to what comes next, then moves on when it arrives. The launch
/// pass and the place's own return both ask for it: one pan is enough.
class TutorialStatePan : public TutorialStateCounter {
public:
    void Initialise() override;
    void RunState(TutorialStateTriggers trigger) override;

protected:
    /// Whether the step has a place to pan to at all.
    virtual bool HasTarget() const = 0;
    /// Starts the pan in `world`; false when that place cannot.
    virtual bool StartPan(TutorialWorld& world, std::function<void()> onArrival) = 0;

private:
    bool Pan();
    bool panning_ = false;
};

/// Pans the town's camera to a street's marker.
class TutorialStatePanToStreetOnOverworld : public TutorialStatePan {
public:
    Scenes street = Scenes::None;

protected:
    bool HasTarget() const override { return IsStreet(street); }
    bool StartPan(TutorialWorld& world, std::function<void()> onArrival) override;
};

/// Locks the town to one street's marker, with the hand on it.
class TutorialStateWaitForStreetClickOnOverworld : public TutorialStateBase {
public:
    Scenes street = Scenes::None;

    void RunState(TutorialStateTriggers trigger) override;
};

/// Pans a street's camera to a game's shop.
class TutorialStatePanToStoreOnStreet : public TutorialStatePan {
public:
    Scenes game = Scenes::None;

protected:
    bool HasTarget() const override { return IsGame(game); }
    bool StartPan(TutorialWorld& world, std::function<void()> onArrival) override;
};

/// Locks a street to one shop, which squashes, with the hand on it.
class TutorialStateWaitForStoreClickOnStreet : public TutorialStateBase {
public:
    Scenes game = Scenes::CandyShop;

    void RunState(TutorialStateTriggers trigger) override;

protected:
    void LockAllButStore();
};

/// Waits for the first round to be played out and left; the restart button can be kept off meanwhile.
class TutorialStateWaitForGameCompleted : public TutorialStateWaitForStoreClickOnStreet {
public:
    bool disableButton = false;
    bool gameComplete = false;

    void Initialise() override;
    void RunState(TutorialStateTriggers trigger) override;

protected:
    virtual engine::Object* GetButton();
    virtual void DisableButton(bool disable);

private:
    engine::Ref<engine::Object> button_;
};

/// Goes to a place, and moves on once the player is there.
class TutorialStateGoToScene : public TutorialStateBase {
public:
    Scenes scene = Scenes::Pipwick;

    void RunState(TutorialStateTriggers trigger) override;
};

/// Waits until the player has left the game; the restart button can be kept off meanwhile.
class TutorialStateWaitForNotInGame : public TutorialStateBase {
public:
    bool disableButton = false;

    void Initialise() override;
    void RunState(TutorialStateTriggers trigger) override;

private:
    engine::Ref<engine::Object> button_;
};

/// Waits for the player to reach a level; quest cells keep the player in place meanwhile.
class TutorialStateWaitForLevel : public TutorialStateBase {
public:
    int level = 1;

    void RunState(TutorialStateTriggers trigger) override;
};

/// Back on the street after the first round: a few words, then the coins that open the first figures.
class TutorialStatePlayedYourFirstGame : public TutorialStateSplitDialogue {
public:
    static constexpr int NEW_PLAYER_COINS = 300;

    TutorialStatePlayedYourFirstGame();
    void RunState(TutorialStateTriggers trigger) override;
    void LockUI(bool locked) override;

private:
    void GiveCoinsToNewPlayers();
};

/// Points at the quest button until the tutorial's quest has been claimed (or played, when the step
/// does not insist on a claim). A player whose quest is not the one expected skips ahead.
class TutorialStateOpenTheQuestPanel : public TutorialStateLockforUIInteraction {
public:
    std::string targetQuest;
    const TutorialStateBase* stateToSkipTo = nullptr;
    Scenes streetToSkipTo = Scenes::None;

    void Initialise() override;
    void RunState(TutorialStateTriggers trigger) override;
    engine::Object* GetButton() override;

private:
    /// The hand on the quest's claim button while it waits to be claimed, then on the close button.
    void PointInsidePanel();
};

/// Points at a locked shop until the player has opened it with keys.
class TutorialStateWaitForStoreUnlockOnStreet : public TutorialStateLockforUIInteraction {
public:
    Scenes store = Scenes::Glazelle;

    void Initialise() override;
    void RunState(TutorialStateTriggers trigger) override;
    engine::Object* GetButton() override;
};

/// Once every tutorial quest has been claimed: a few words, and the route moves on.
class TutorialStateTutorialQuestsComplete : public TutorialStateDialogue {
public:
    void RunState(TutorialStateTriggers trigger) override;

private:
    void Speak();
};

/// Points at the free gift when one is ready, and waits for it to be opened and closed.
class TutorialStateWaitForClickOnGiftBox : public TutorialStateLockforUIInteraction {
public:
    void RunState(TutorialStateTriggers trigger) override;
    engine::Object* GetButton() override;
    void LockUI(bool locked) override;
    /// Points at the gift button alone.
    void LockAllButGiftBox();
};

/// Points at the cafe button, with gems enough for a first piece of furniture.
class TutorialStateGoToTheCafe : public TutorialStateLockforUIInteraction {
public:
    static constexpr int GEMS_FOR_THE_CAFE = 12;

    engine::Ref<engine::Object> halfCafeButton;

    void Initialise() override;
    void RunState(TutorialStateTriggers trigger) override;
    engine::Object* GetButton() override;
    void LockUI(bool locked) override;
    void ToggleButtonPulse(bool pulse) override;

private:
    void Arrived();
};

/// In the cafe: points at one of the HUD's cafe buttons, with the rest of the HUD and the room locked.
class TutorialStateCafeButton : public TutorialStateLockforUIInteraction {
public:
    engine::Object* GetButton() override;
    void LockUI(bool locked) override;

protected:
    /// The HUD's button this step points at.
    virtual engine::Object* HudButton(const HUDPanel& hud) const = 0;
    /// The step's first run: its messages, then everything but its button locked.
    void Introduce();
};

/// In the cafe: points at the button that opens the furniture store until something has been bought.
class TutorialStateClickButtonGetItems : public TutorialStateCafeButton {
public:
    void RunState(TutorialStateTriggers trigger) override;

protected:
    engine::Object* HudButton(const HUDPanel& hud) const override;
};

/// In the cafe: points at the button that opens the customisation panel until it has been used.
class TutorialStateClickButtonCustomise : public TutorialStateCafeButton {
public:
    void RunState(TutorialStateTriggers trigger) override;

protected:
    engine::Object* HudButton(const HUDPanel& hud) const override;
};

}  // namespace knickets
