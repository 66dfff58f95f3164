#pragma once
// Trophies: one per game, climbing four tiers as the player keeps playing.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.hpp"
#include "framework/core/scenes.hpp"
#include "framework/observable/observable.hpp"
#include "framework/singleton/persistent_singleton.hpp"
#include "progression/quests/objective_type.hpp"
#include "progression/trophies/trophies.hpp"

namespace knickets {

class TrophySlot;

class TrophyController : public PersistentSingleton<TrophyController> {
public:
    TrophyController();
    ~TrophyController() override;

    /// Follows the quest reports; nothing counts while the tutorial runs.
    void AddProgress(ObjectiveType type, Scenes scene, float amount);
    void ResetProgress(ObjectiveResetType resetType);
    void ResetProgress(ObjectiveType type);
    void ClaimSlot(TrophySlot& slot);

    TrophySlot* GetTrophySlot(int i);
    int TrophyCount() const;
    /// The first trophy slot with this id (ids are place names), or null.
    TrophySlot* GetTrophySlotByID(const std::string& id);
    TrophySlot* FindTrophySlotByName(const std::string& id);
    TrophySlot* GetTrophySlotByObjectiveType(ObjectiveType type);
    TrophySlot* GetTrophySlotByScene(Scenes scene);
    static std::string GetTierName(int currentTier);

    Observable<int> NotificationCount;
    engine::Signal<> OnReloadSlots;

    /// Groups the rows by id, in order of first appearance; a broken tier run ends its trophy there.
    /// Also takes another sheet instead of the shipped one.
    void BuildTrophies(const Trophies& sheet);

protected:
    void Initialize() override;
    void Start() override;

private:
    void UpdateNotifications();

    Trophies sheet_;
    std::vector<std::unique_ptr<TrophySlot>> trophySlots_;
    bool loaded_ = false;
};

}  // namespace knickets
