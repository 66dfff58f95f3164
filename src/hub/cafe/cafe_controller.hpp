#pragma once
// The cafe: builds the room from what the child chose and saved, opens places for dolls and figures
// as the collection grows, runs the mode in which a placed thing is picked and swapped, saves every
// slot and records furniture bought. Taps on the room bubble up to it.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/nav/nav_mesh_surface.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/pointer_event.hpp"
#include "framework/core/scenes.hpp"
#include "framework/singleton/singleton.hpp"
#include "hub/cafe/cafe_object.hpp"
#include "hub/cafe/furniture_item.hpp"
#include "hub/cafe/furniture_slot.hpp"
#include "progression/quests/objective_type.hpp"

namespace knickets {

class GlimmieSlot;
class KnicketSlot;
class CafeProp;
class CafeTrophyCell;
class CustomiseCell;

class CafeController : public Singleton<CafeController>, public engine::PointerClickHandler {
public:
    enum class CustomisationState { None = 0, All = 1, Single = 2 };

    static constexpr const char* FurnitureSlotPrefix = "Cafe_Furniture_Slot_";
    static constexpr const char* GlimmieSlotPrefix = "Cafe_Glimmie_Slot_";
    static constexpr const char* KnicketSlotPrefix = "Cafe_Knicket_Slot_";
    static constexpr const char* NORMAL_LAYER_NAME = "SecondaryCollision";
    static constexpr const char* SELECTED_LAYER_NAME = "SelectedFurniture";
    static constexpr int NORMAL_LAYER = 8;
    static constexpr int SELECTED_LAYER = 9;
    static constexpr const char* CHECKOUT = "CheckoutSelection";
    static constexpr const char* COLLECTION = "CollectionSelection";
    static constexpr const char* TROPHIES = "TrophySelection";
    static constexpr float TURN_SECONDS = 0.3f;
    static constexpr float DOLL_IDLE_YAW = 0;
    static constexpr float FIGURE_IDLE_YAW = 180;
    static constexpr float COUNTER_PUNCH = 0.08f;  // of its size, when a counter is tapped
    static constexpr float COUNTER_PUNCH_SECONDS = 0.35f;

    // Set when the scene is built.
    engine::Ref<engine::Object> blocker;
    engine::Ref<engine::Object> backButton;
    engine::Ref<engine::Object> vipLocked, vipUnlocked;
    engine::Ref<engine::Object> vipFurnitureParent;
    std::vector<engine::Ref<FurnitureSlot>> furnitureSlots;
    std::vector<engine::Ref<GlimmieSlot>> glimmieSlots;
    std::vector<engine::Ref<CafeObject>> allGlimmies;  // doll records; each names its template
    std::vector<engine::Ref<CafeObject>> allKnickets;  // figure records, likewise
    std::vector<engine::Ref<KnicketSlot>> knicketSlots;
    std::vector<engine::Ref<CafeProp>> props;
    engine::TemplateBuilder cafeCell;
    engine::Ref<engine::Object> canvasContentParent;
    engine::Ref<engine::Object> cafeSelectionObjects;
    /// Where catalogue records of furniture are kept, inactive.
    engine::Ref<engine::Object> itemRecords;
    /// The walkable floor, planned again whenever the furniture changes.
    engine::Ref<engine::NavMeshSurface> navSurface;

    // Built at start.
    std::vector<FurnitureItem> allFurniture;
    std::vector<engine::Ref<CafeObject>> cafeItems;
    std::vector<engine::Ref<CafeObject>> activeFurniture;
    std::vector<engine::Ref<CafeObject>> activeGlimmies;
    std::vector<engine::Ref<CafeObject>> activeKnickets;
    std::vector<engine::Ref<CustomiseCell>> cells;
    std::vector<engine::Ref<CafeTrophyCell>> cafeTrophyCells;
    bool trophiesInitialised = false;
    bool customising = false;

    CustomisationState CustomiseState() const { return customiseState_; }
    void SetCustomiseState(CustomisationState state);
    std::vector<CafeObject*> CafeItems() const;
    std::vector<CafeObject*> ActiveFurniture() const;
    std::vector<CafeObject*> ActiveGlimmies() const;
    std::vector<CafeObject*> ActiveKnickets() const;

    std::vector<CafeObject*> GetAllObjectsOfType(CafeObjectType type) const;
    void ChangeSlot(FurnitureSlot& slot, CafeObject& item);
    void ChangeSlot(GlimmieSlot& slot, CafeObject& item);
    void ChangeSlot(KnicketSlot& slot, CafeObject& item);
    void ChangeCustomiseState(bool startCustomising);
    void CustomiseSingleObjectSelected(engine::Object* selected);
    void SetGlimmiesIdle(bool changeLayer);
    void SetKnicketsIdle();
    void SetGlimmiesActive();
    void SetKnicketsActive();
    void PurchaseFurniture(const std::string& id);
    void SaveAllObjects();
    void DisablePanelObjects(bool disable);
    void ChangeSlotVisibility();
    void InitialiseProps();
    void InitialiseKnickets();
    void LoadGlimmieSlots();
    void LoadKnicketSlots();

    void OnPointerClick(engine::PointerEvent& e) override;

    void Start() override;
    void OnDisable() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    void BuildFurnitureRecords();
    void BuildFigureRecords(const std::vector<engine::Ref<CafeObject>>& records, CafeObjectType kind);
    void AddFurniture(FurnitureSlot& slot, bool highlight);
    void AddGlimmie(GlimmieSlot& slot, bool highlight, engine::Vec3 position);
    void AddKnicket(KnicketSlot& slot, bool highlight, engine::Vec3 position);
    void OnTrophyProgress(ObjectiveType type, Scenes scene, float amount);
    /// Takes every placed thing out of a slot; answers where the last one stood.
    std::optional<engine::Vec3> EmptySlot(engine::Object& slot);
    void OpenCounter(const std::string& name);
    void ReplanFloor();

    CustomisationState customiseState_ = CustomisationState::None;
    int progressListener_ = 0;
    int trophyListener_ = 0;
};

/// Puts an object, and its direct children when asked, on a layer.
void SetCafeLayer(engine::Object& object, int layer, bool withChildren);

}  // namespace knickets
