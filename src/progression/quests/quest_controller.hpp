#pragma once
// The player's quest slots: what is asked, how far along it is, and what it pays.
#include "framework/core/scenes.hpp"
#include "framework/singleton/persistent_singleton.hpp"
#include "progression/quests/objective_type.hpp"

namespace knickets {

class QuestSlot;

class QuestController : public PersistentSingleton<QuestController> {
public:
    /// Fractional progress for the objective in the scene of the current place.
    void AddProgress(ObjectiveType type, float amount);
    /// Progress for the objective, counted for no scene in particular.
    void AddProgress(ObjectiveType type, int amount);
    /// Progress for the objective in the scene of the current place.
    void AddProgressCurrentGame(ObjectiveType type, int amount);
    /// Resets every occupied, unfinished quest with this reset type.
    void ResetProgress(ObjectiveResetType resetType);
    /// The scene's complete-and-unclaimed slot, else its first unclaimed one, else null.
    QuestSlot* GetActiveQuestSlotByScene(Scenes scene);
};

}  // namespace knickets
