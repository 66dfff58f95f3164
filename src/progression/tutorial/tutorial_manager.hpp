#pragma once
// The first-run tutorial: a route of steps that leads a new player from the town to the first figures.
#include "framework/singleton/persistent_singleton.hpp"
#include "progression/tutorial/tutorial_state_triggers.hpp"

namespace knickets {

class TutorialManager : public PersistentSingleton<TutorialManager> {
public:
    bool IsTutorialActive() const;
    bool IsTutorialComplete() const;
    /// Hands the trigger to the current step; ignored once the tutorial is complete.
    void TriggerTutorialStateUpdate(TutorialStateTriggers trigger);
};

}  // namespace knickets
