#pragma once
// The controller of a street, the cafe or the town: a place with no round, where the child walks,
// taps shops and figures, and finds coins.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "framework/purchases/purchase_listeners.hpp"
#include "framework/round/game_controller.hpp"

namespace knickets {

class CameraPan;
class CamScroll;
class HubInteractableBuilding;
class QuestSlot;

class HubController : public GameController, public IPurchaseListener {
public:
    static constexpr const char* HUB_COIN = "HubCoin";
    static constexpr const char* HUB_COIN_WALK = "HubCoinWalk";
    static constexpr const char* KNICKET_PATH = "HubKnickets/";
    static constexpr const char* QUEST_GIVER_PATH = "QuestGiverKnickets/";
    static constexpr float HIDDEN_COIN_CHANCE = 0.08f;
    static constexpr int HIDDEN_COIN_DRAWS = 3;
    static constexpr int OLD_DEVICE_API_LEVEL = 19;
    static constexpr float LOCKED_SHOP_PAN_SPEED = 30;

    // Set when the scene is built.
    engine::Ref<engine::Object> streetScene;
    int totalKnicketCount = 0;
    int totalKnicketCountOldDevice = 0;
    engine::ClipPtr ambientSound;
    std::vector<engine::Ref<engine::Object>> knicketPositions;
    engine::TemplateBuilder knicketCoin;
    std::vector<std::string> knickets;
    std::vector<std::string> priorityKnickets;
    bool cafeOverride = false;
    engine::Ref<engine::Object> fashionBoutiqueWrapper, itemHuntWrapper;
    engine::TemplateBuilder fashionUnlockParticles, itemHuntUnlockParticles;
    engine::ClipPtr pulseSound, unlockSound;
    engine::TemplateBuilder coin;
    engine::Ref<CameraPan> cameraPanner;
    engine::Ref<CamScroll> camFollowObject;
    engine::TemplateBuilder questHolderPrefab;  // the bubble over a quest giver
    bool isSummer = false;

    /// The running controller when it is a street's, else null.
    static HubController* Instance();
    /// Sets or clears the street camera's panning lock.
    void DisableCameraPanning(bool locked);
    bool IsCameraPanningLocked() const { return lockCameraPanning; }
    /// The lock of the running street; false where there is no street.
    static bool StreetPanningLocked() {
        const HubController* hub = Instance();
        return hub && hub->IsCameraPanningLocked();
    }

    void InitGame() override;
    virtual void FillKnicketsRegular();
    /// Puts the camera in front of the shop last played; false when it stayed where it was.
    bool MoveToLastPlayedGame(bool ignoreTutorialState);
    HubInteractableBuilding* GetShopForGame(Scenes shopGame) const;
    void PanToGame(Scenes shopGame, std::function<void()> callback);
    void PanToGameAndOpen(Scenes shopGame);
    void ShowStreetScene(bool show);
    void OnPurchaseSuccess(const std::string& itemName) override;
    virtual void Transition(Scenes /*segmentName*/) {}
    /// How many hidden coins the last set-up rolled.
    int HiddenCoinsRolled() const { return hiddenCoins_; }
    /// The preference key under which the time hidden coin n was found is kept.
    static std::string HiddenCoinKey(int n);
    /// Hides coin n in a free plain prop, unless it was found within the waiting time.
    void SpawnCoin(const std::string& key, int n);
    /// Whether this fill of the street gets a figure that carries a coin; notes it when it does.
    static bool WalkingCoinDue();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    /// Where a figure placed on `spot` lives: under the street's set, or under the spot's own parent.
    enum class FigureParent { Street, SpotsParent };
    /// The walking coin figure on one of `spots`, when this fill of the street gets one.
    bool PlaceCoinWalker(std::vector<engine::Ref<engine::Object>>& spots, FigureParent parent);
    /// A giver figure for each of `slots`, up to `most`, each on a spot of its own; how many stand.
    int PlaceQuestGivers(const std::vector<QuestSlot*>& slots, std::vector<engine::Ref<engine::Object>>& spots,
                         int most, FigureParent parent);

    bool lockCameraPanning = false;

private:
    engine::Object* ParentFor(engine::Object& spot, FigureParent parent) const;
    void InitGameP2();
    engine::Routine UnlockStoreRoutine(engine::Ref<engine::Object> wrapper, engine::TemplateBuilder particles);
    int hiddenCoins_ = 0;
};

}  // namespace knickets
