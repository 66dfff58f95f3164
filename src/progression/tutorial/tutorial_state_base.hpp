#pragma once
// A step of the tutorial. Steps are long-lived objects owned by the manager: their run-time fields
// persist while the game runs, and each step's Initialise resets what it uses.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/object.hpp"
#include "framework/render_view/renderer_character.hpp"
#include "progression/tutorial/tutorial_state_triggers.hpp"

namespace knickets {

class TutorialStateBase {
public:
    /// The narrator of every tutorial bubble.
    static constexpr RendererCharacter NARRATOR = RendererCharacter::Pippa;

    virtual ~TutorialStateBase() = default;

    std::string milestone;
    std::string analytic;
    int stepIndex = 0;
    bool disablePanning = true;

    virtual void Initialise();
    virtual void RunState(TutorialStateTriggers trigger) = 0;
    /// True freezes the camera of the place that is loaded.
    virtual void DisableCameraPanning(bool enabled);
    virtual void LockUI(bool locked);

    bool IsComplete() const { return complete_; }
    bool IsMileStone() const { return !milestone.empty(); }
    const std::string& Milestone() const { return milestone; }
    bool IsAnalytic() const { return !analytic.empty(); }
    /// Marks the step done and enters the next one inside this call.
    void Complete();
    void Tick(TutorialStateTriggers trigger);
    void Trigger(TutorialStateTriggers trigger) { Tick(trigger); }

protected:
    static void ShowHand(engine::Vec3 position);
    static void HideHand();

    bool complete_ = false;
};

/// Does its entry work once: a counter of 0 means it has not run yet.
class TutorialStateCounter : public TutorialStateBase {
public:
    void Initialise() override;
    void RunState(TutorialStateTriggers trigger) override;
    bool RunOnce() const { return counter != 0; }
    void IncrementCounter(TutorialStateTriggers trigger);

    int counter = 0;
};

/// The narrator says its terms, one bubble per tap; the step ends with the last one.
class TutorialStateDialogue : public TutorialStateCounter {
public:
    /// Where the hand waits after a plain dialogue, pointing at nothing in particular.
    static constexpr engine::Vec3 RESTING_HAND{0.6f, -21.3f, 0.0f};

    std::vector<std::string> messageTerms;

    void RunState(TutorialStateTriggers trigger) override;
    static void DisplayMessages(const std::vector<std::string>& messages, std::function<void()> callback);

protected:
    virtual void OnMessagesComplete();
};

/// Different words for a player who has played before.
class TutorialStateSplitDialogue : public TutorialStateDialogue {
public:
    std::vector<std::string> messagesTermsForReturningPlayers;

    void RunState(TutorialStateTriggers trigger) override;

protected:
    const std::vector<std::string>& Messages() const;
};

/// Locks the screen to one button with the hand on it.
class TutorialStateLockforUIInteraction : public TutorialStateDialogue {
public:
    engine::Ref<engine::Object> button;
    bool interactionRequirementsMet = false;
    bool mustInteractToComplete = false;

    void Initialise() override;
    void LockUI(bool locked) override;
    virtual void LockAllButThisButton();
    virtual void ToggleButtonPulse(bool pulse);
    virtual engine::Object* GetButton() = 0;
};

}  // namespace knickets
