/*
 * Start fills the furniture slots from saved ids, gathers furniture, doll and figure records into
 * cafeItems, and hooks up the callbacks that keep the room in step afterwards. Dolls and figures
 * share one path: the unlock manager says how many places are open, the Load methods open slots up
 * to that number, and the Add methods place a copy under the slot and note it in an active list.
 * Slots hold the chosen ids, which SaveAllObjects writes out by slot index. Deinitialize undoes
 * the callbacks.
 */
#include "hub/cafe/cafe_controller.hpp"

#include <fmt/format.h>

#include "economy/collection/cafe_slots.hpp"
#include "economy/collection/unlock_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/scene.hpp"
#include "framework/analytics/knickets_analytics.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "framework/services/master_controller.hpp"
#include "hub/cafe/cafe_prop.hpp"
#include "hub/cafe/cafe_trophy_cell.hpp"
#include "hub/cafe/customise_cell.hpp"
#include "hub/cafe/furniture_manager.hpp"
#include "hub/cafe/hub_interactable_glimmie.hpp"
#include "hub/hud/panel_by_kind.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/trophies/trophy_controller.hpp"

namespace knickets {

using engine::Vec3;

namespace cafe_controller_detail {
// Null while there is no master controller; callers then treat the room as having no open places,
// or leave the VIP objects as they are.
UnlockManager* Unlocks() {
    MasterController* master = MasterController::Instance();
    return master ? &master->GetUnlockManager() : nullptr;
}

std::string SavedId(const std::string& key) {
    return QFPlayerPrefs::GetString(key, "");
}
}  // namespace cafe_controller_detail
using namespace cafe_controller_detail;

void SetCafeLayer(engine::Object& object, int layer, bool withChildren) {
    object.layer = layer;
    if (!withChildren) return;
    for (int i = 0; i < object.ChildCount(); ++i) object.Child(i).layer = layer;
}

void CafeController::Initialize() {
    customiseState_ = CustomisationState::None;
    ChangeSlotVisibility();
    activeGlimmies.clear();
    activeKnickets.clear();
}

void CafeController::Start() {
    // Furniture: what each slot shows, then the catalogue as the store and the panel list it.
    allFurniture =
        FurnitureManager::Instance() ? FurnitureManager::Instance()->GetFurnitureItems() : FurnitureCatalogue::All();
    for (size_t i = 0; i < furnitureSlots.size(); ++i) {
        FurnitureSlot* slot = furnitureSlots[i].Get();
        if (!slot) continue;
        // An empty saved text means nothing was stored for this slot, so it keeps the id it was
        // built with.
        if (std::string saved = SavedId(FurnitureSlotPrefix + std::to_string(i)); !saved.empty())
            slot->furnitureID = saved;
        AddFurniture(*slot, false);
    }
    BuildFurnitureRecords();
    // Planned only after the loop above has placed the furniture, so the floor is built with the
    // pieces standing in it.
    ReplanFloor();

    LoadGlimmieSlots();
    BuildFigureRecords(allGlimmies, CafeObjectType::Glimmie);
    InitialiseKnickets();
    InitialiseProps();
    ChangeSlotVisibility();

    // These two listeners hold a bare this, so their ids are kept for Deinitialize to remove them
    // before the controller goes.
    if (TrophyController* trophies = TrophyController::Instance())
        trophyListener_ = trophies->OnReloadSlots.Add([this] { InitialiseProps(); });
    if (QuestController* quests = QuestController::Instance())
        progressListener_ = quests->OnAddProgress.Add(
            [this](ObjectiveType type, Scenes scene, float amount) { OnTrophyProgress(type, scene, amount); });
    // OnAddVipCode holds a single callback, so this assignment replaces whatever was there. The
    // weak life token makes a call that comes after the controller's end do nothing.
    if (UnlockManager* unlocks = Unlocks())
        unlocks->OnAddVipCode = [life = std::weak_ptr(LifeToken()), this] {
            if (auto alive = life.lock(); alive && alive->alive) {
                InitialiseKnickets();
                ChangeSlotVisibility();
            }
        };
}

void CafeController::ReplanFloor() {
    if (engine::NavMeshSurface* surface = navSurface.Get()) engine::NavMesh::Build(surface->settings);
}

// Makes one record for each catalogue item whose template exists. An item without one is logged
// and left out of cafeItems, so PurchaseFurniture cannot find it. With no itemRecords parent the
// templates are still checked, but no record is made.
void CafeController::BuildFurnitureRecords() {
    engine::Object* records = itemRecords.Get();
    for (const FurnitureItem& item : allFurniture) {
        if (!engine::Templates::Exists(item.FurniturePrefab())) {
            engine::Log::Error(item.furnitureID + " is null");
            continue;
        }
        if (!records) continue;
        // A record is a bare object that never wakes: it carries the item's data, not its model.
        engine::Object& holder = records->AddChild(item.furnitureID);
        auto& record = holder.Add<CafeObject>();
        record.id = item.furnitureID;
        record.IsHidden = item.isHidden;
        record.name = item.furnitureName;
        record.cafeObjectType = item.furnitureType;
        // Chairs, couches and armchairs all count as Chair for interaction; other furniture takes
        // none.
        record.interactType = item.furnitureType == CafeObjectType::Chair ||
                                      item.furnitureType == CafeObjectType::Couch ||
                                      item.furnitureType == CafeObjectType::ArmChair
                                  ? CafeInteractable::Chair
                                  : CafeInteractable::None;
        record.sprite_path = item.Sprite();
        record.prefabPath = item.FurniturePrefab();
        record.LevelRequirement = item.levelRequirement;
        record.gemCost = item.gemCost;
        record.OwnedStatus();
        cafeItems.push_back(record);
    }
}

// Stamps the kind on each record and lists it once, so the method can run again, as it does after
// a VIP code, without adding the same record twice.
void CafeController::BuildFigureRecords(const std::vector<engine::Ref<CafeObject>>& records, CafeObjectType kind) {
    for (const auto& ref : records) {
        CafeObject* record = ref.Get();
        if (!record) continue;
        record->cafeObjectType = kind;
        record->OwnedStatus();
        const bool listed = std::any_of(cafeItems.begin(), cafeItems.end(), [&](const engine::Ref<CafeObject>& c) {
            // Dolls also match by name: two doll records with the same name give one entry, the
            // first. Figures match only as the very same record.
            return c.Get() == record ||
                   (kind == CafeObjectType::Glimmie && c.Get() && c->name == record->name && c->cafeObjectType == kind);
        });
        if (!listed) cafeItems.push_back(*record);
    }
}

void CafeController::InitialiseKnickets() {
    LoadKnicketSlots();
    BuildFigureRecords(allKnickets, CafeObjectType::Knicket);
}

// The first call shows or hides the props and makes one cell per trophy. Later calls, such as
// those from OnReloadSlots, make nothing new and only initialise the existing cells again with
// their index.
void CafeController::InitialiseProps() {
    TrophyController* trophies = TrophyController::Instance();
    if (!trophiesInitialised) {
        for (const auto& ref : props)
            if (CafeProp* prop = ref.Get()) prop->Host().SetActive(prop->IsPropUnlocked());
        engine::Object* parent = canvasContentParent.Get();
        const int count = trophies ? trophies->TrophyCount() : 0;
        for (int i = 0; i < count && parent && cafeCell; ++i) {
            engine::Object& cellObject = engine::Instantiate(cafeCell, parent, "CafeTrophyCell");
            if (auto* cell = cellObject.Get<CafeTrophyCell>()) {
                cell->Initialize(i);
                cafeTrophyCells.push_back(*cell);
            }
        }
        trophiesInitialised = true;
        return;
    }
    for (size_t i = 0; i < cafeTrophyCells.size(); ++i)
        if (CafeTrophyCell* cell = cafeTrophyCells[i].Get()) cell->Initialize(static_cast<int>(i));
}

// Places the slot's piece as a child of the slot. An unknown id is logged and leaves the slot
// without a new piece. It does not remove a piece already there, so a caller that swaps must empty
// the slot first.
void CafeController::AddFurniture(FurnitureSlot& slot, bool highlight) {
    const FurnitureItem* item = FurnitureCatalogue::Find(slot.furnitureID);
    if (!item) {
        engine::Log::Warning("Failed to load: " + slot.furnitureID);
        return;
    }
    engine::Object* marker = slot.offset.Get();
    // The optional marker gives position and rotation where the piece should stand away from the
    // slot's own origin.
    const engine::Transform& at = marker ? marker->transform : slot.Xform();
    engine::Object* copy =
        engine::Templates::Instantiate(item->FurniturePrefab(), &slot.Host(), at.Position(), at.Rotation());
    if (!copy) return;
    SetCafeLayer(*copy, NORMAL_LAYER, false);
    // Only a copy whose root carries a CafeObject is listed as active and, for event furniture,
    // reported to analytics.
    if (CafeObject* placed = copy->Get<CafeObject>()) {
        activeFurniture.push_back(*placed);
        if (item->isEventFurniture) KnicketsAnalytics::EventFurnitureUsed(item->furnitureID);
    }
    if (highlight) CustomiseSingleObjectSelected(copy);
}

// Opens slots in list order until as many are unlocked as the collection has earned. With 3 earned
// and slot 0 already open, the count starts at 1 and two passes open slots 1 and 2. Calling again
// with the same number opens nothing, and a lower number closes nothing.
void CafeController::LoadGlimmieSlots() {
    const int open = Unlocks() ? Unlocks()->AvailableGlimmieSlots() : 0;
    int unlocked = 0;
    for (const auto& ref : glimmieSlots)
        if (ref && ref->unlocked) ++unlocked;
    for (; unlocked < open; ++unlocked) {
        bool opened = false;
        for (size_t i = 0; i < glimmieSlots.size() && !opened; ++i) {
            GlimmieSlot* slot = glimmieSlots[i].Get();
            if (!slot) continue;
            if (std::string saved = SavedId(GlimmieSlotPrefix + std::to_string(i)); !saved.empty())
                slot->glimmieID = saved;
            if (slot->unlocked) continue;
            slot->unlocked = true;
            AddGlimmie(*slot, false, slot->Xform().Position());
            opened = true;
        }
        if (!opened) break;  // more places earned than the room has
    }
}

// Works as LoadGlimmieSlots does, with the figures' own slots, keys and count of earned places.
void CafeController::LoadKnicketSlots() {
    const int open = Unlocks() ? Unlocks()->AvailableKnicketSlots() : 0;
    int unlocked = 0;
    for (const auto& ref : knicketSlots)
        if (ref && ref->unlocked) ++unlocked;
    for (; unlocked < open; ++unlocked) {
        bool opened = false;
        for (size_t i = 0; i < knicketSlots.size() && !opened; ++i) {
            KnicketSlot* slot = knicketSlots[i].Get();
            if (!slot) continue;
            if (std::string saved = SavedId(KnicketSlotPrefix + std::to_string(i)); !saved.empty())
                slot->knicketID = saved;
            if (slot->unlocked) continue;
            // Must come before AddKnicket, which returns at once for a locked slot. The slot stays
            // open, and counted, even if no figure could be placed.
            slot->unlocked = true;
            AddKnicket(*slot, false, slot->Xform().Position());
            opened = true;
        }
        // A pass that found no locked slot means that the room is full, so further passes would
        // find none either.
        if (!opened) break;
    }
}

// Places the doll whose id the slot names, or a random one when no record has that id. If two
// records share the id, the later one wins, as the search does not stop at the first.
void CafeController::AddGlimmie(GlimmieSlot& slot, bool highlight, Vec3 position) {
    CafeObject* chosen = nullptr;
    for (const auto& ref : allGlimmies)
        if (ref && ref->id == slot.glimmieID) chosen = ref.Get();
    if (!chosen) {
        // A random doll not yet in the room; drawn from what remains, so it always ends.
        std::vector<CafeObject*> free;
        for (const auto& ref : allGlimmies) {
            if (!ref) continue;
            // Compared by id, because the active list holds placed copies and not the records
            // themselves.
            const bool used = std::any_of(activeGlimmies.begin(), activeGlimmies.end(),
                                          [&](const engine::Ref<CafeObject>& a) { return a && a->id == ref->id; });
            if (!used) free.push_back(ref.Get());
        }
        // With every doll already in the room the slot stays empty, though unlocked; drawing from
        // an empty list would index past its end.
        if (free.empty()) return;
        chosen = free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    }
    // A zero position stands for "not given" and falls back to the slot's own place, so a caller
    // cannot ask for the exact origin.
    const Vec3 at = position == Vec3{0} ? slot.Xform().Position() : position;
    engine::Object* doll =
        engine::Templates::Instantiate(chosen->prefabPath, &slot.Host(), at, engine::Quat{1, 0, 0, 0});
    if (!doll) return;
    CafeObject& placed = doll->GetOrAdd<CafeObject>();
    placed.CopyItemFrom(*chosen);
    // Set after the copy, so that nothing copied from the record can replace it.
    placed.interactType = CafeInteractable::Glimmie;
    SetCafeLayer(*doll, NORMAL_LAYER, false);
    activeGlimmies.push_back(placed);
    if (highlight) CustomiseSingleObjectSelected(doll);
}

void CafeController::AddKnicket(KnicketSlot& slot, bool highlight, Vec3 position) {
    if (!slot.unlocked) return;
    const Vec3 at = position == Vec3{0} ? slot.Xform().Position() : position;
    for (const auto& ref : allKnickets) {
        if (!ref || ref->Host().name != slot.knicketID) continue;
        engine::Object* figure =
            engine::Templates::Instantiate(ref->prefabPath, &slot.Host(), at, engine::FromEuler({0, 180, 0}));
        if (!figure) continue;
        CafeObject& placed = figure->GetOrAdd<CafeObject>();
        placed.CopyItemFrom(*ref);
        placed.interactType = CafeInteractable::Knicket;
        SetCafeLayer(*figure, NORMAL_LAYER, false);
        activeKnickets.push_back(placed);
        if (highlight) CustomiseSingleObjectSelected(figure);
    }
}

// Progress serves only as a signal: scene and amount are ignored, and the Load methods ask the
// unlock manager for the current number of places.
void CafeController::OnTrophyProgress(ObjectiveType type, Scenes /*scene*/, float /*amount*/) {
    if (type == ObjectiveType::Common_CollectKnicket) LoadKnicketSlots();
    if (type == ObjectiveType::Common_VIPCode) LoadGlimmieSlots();
}

void CafeController::ChangeSlotVisibility() {
    // A slot whose id contains "Transparent" is hidden in normal play and shown while customising,
    // when it can be picked to put something there.
    for (const auto& ref : furnitureSlots)
        if (FurnitureSlot* slot = ref.Get())
            slot->Host().SetActive(customising || slot->furnitureID.find("Transparent") == std::string::npos);
    UnlockManager* unlocks = Unlocks();
    if (!unlocks) return;
    // One redeemed code is enough; the locked and unlocked objects then swap, so just one of the
    // two shows.
    const bool vip = unlocks->VipCodes().Value() >= 1;
    if (engine::Object* o = vipUnlocked.Get()) o->SetActive(vip);
    if (engine::Object* o = vipFurnitureParent.Get()) o->SetActive(vip);
    if (engine::Object* o = vipLocked.Get()) o->SetActive(!vip);
}

// Marks the first record with this id as owned. An unknown id changes nothing and earns no quest
// progress.
void CafeController::PurchaseFurniture(const std::string& id) {
    for (const auto& ref : cafeItems) {
        CafeObject* item = ref.Get();
        if (!item || item->id != id) continue;
        item->SetOwnedStatus(CafeItemStatus::Owned);
        // Refreshed after the status is set, so that cells on show can pick up the new one.
        for (const auto& cell : cells)
            if (cell) cell->UpdateStatus();
        if (QuestController* quests = QuestController::Instance()) {
            quests->AddProgress(ObjectiveType::Common_BuyFurniture, Scenes::Cafe, 1);
            quests->AddProgress(ObjectiveType::Common_TotalFurnitureBought, Scenes::Cafe, 1);
        }
        return;
    }
}

// Keys end in the slot's place in its list, such as Cafe_Glimmie_Slot_2 for the third. Reordering
// the lists would therefore hand saved choices to other slots. A missing slot is passed over, and
// its stored value stays.
void CafeController::SaveAllObjects() {
    for (size_t i = 0; i < furnitureSlots.size(); ++i)
        if (FurnitureSlot* slot = furnitureSlots[i].Get())
            QFPlayerPrefs::SetString(FurnitureSlotPrefix + std::to_string(i), slot->furnitureID);
    for (size_t i = 0; i < glimmieSlots.size(); ++i)
        if (GlimmieSlot* slot = glimmieSlots[i].Get())
            QFPlayerPrefs::SetString(GlimmieSlotPrefix + std::to_string(i), slot->glimmieID);
    for (size_t i = 0; i < knicketSlots.size(); ++i)
        if (KnicketSlot* slot = knicketSlots[i].Get())
            QFPlayerPrefs::SetString(KnicketSlotPrefix + std::to_string(i), slot->knicketID);
    // Written through at once: a room rearranged and then the app closed must come back as it was left.
    QFPlayerPrefs::Save();
}

void CafeController::DisablePanelObjects(bool disable) {
    if (engine::Object* counters = cafeSelectionObjects.Get()) counters->SetActive(!disable);
}

void CafeController::OnDisable() {
    SaveAllObjects();
}

void CafeController::OnAppPause(bool paused) {
    // Phones may end a paused app without a quit call, so the room is saved here as well as in
    // OnAppQuit.
    if (paused) SaveAllObjects();
}

void CafeController::OnAppQuit() {
    SaveAllObjects();
}

void CafeController::Deinitialize() {
    if (TrophyController* trophies = TrophyController::Instance()) trophies->OnReloadSlots.Remove(trophyListener_);
    if (QuestController* quests = QuestController::Instance()) quests->OnAddProgress.Remove(progressListener_);
    if (UnlockManager* unlocks = Unlocks()) unlocks->OnAddVipCode = nullptr;
}

}  // namespace knickets
