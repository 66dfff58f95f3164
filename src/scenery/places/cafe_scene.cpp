/*
 * Builds the cafe scene by turning tables of places into slot objects and handing each slot to one
 * CafeController, which also receives the records of dolls and figures that can appear. The slots
 * live under the visible room, while the records live under a separate root that stays inactive.
 * The controller is made first because the building steps fill its lists and references. The
 * shared street rig comes after the room, and the camera is adjusted last, since it is looked up
 * by name among the scene's objects.
 */
#include "scenery/places/cafe_scene.hpp"

#include "economy/collection/cafe_slots.hpp"
#include "engine/nav/nav_mesh_surface.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "hub/cafe/cafe_controller.hpp"
#include "hub/cafe/cafe_prop.hpp"
#include "hub/cafe/furniture_slot.hpp"
#include "hub/streets/cam_scroll.hpp"
#include "hub/streets/camera_pan.hpp"
#include "hub/streets/hub_controller.hpp"
#include "scenery/kit/furniture.hpp"
#include "scenery/kit/set_pieces.hpp"
#include "scenery/places/cafe_room.hpp"
#include "scenery/places/cafe_selection_mark.hpp"
#include "scenery/places/cafe_templates.hpp"
#include "scenery/places/street_rig.hpp"

namespace knickets::scenery {

using namespace engine;

namespace cafe_layout {
const Vec3 CAMERA_AT{0, 7.5f, 27};
const Vec3 LOOK_AT{0, 4.4f, 0};
constexpr float CAMERA_FOV = 32;
constexpr float SCROLL_X = 8;  // the camera rests within this of the middle

// One row becomes one furniture slot: the position is local to the room, and the yaw is in degrees
// about the vertical axis. Two slots may share an id, as the two pink chairs do, so an id does not
// identify a slot.
struct FurniturePlace {
    CafeObjectType kind;
    const char* id;
    Vec3 at;
    float yaw;
};

// Screen right is -x. The dining corner is on the left, the sofa corner on the right.
const FurniturePlace FURNITURE[] = {
    {CafeObjectType::Rug, "Rug_StripyRug_Sky", {8, 0, 1.5f}, 0},
    {CafeObjectType::Table, "Table_RoundTable_Pink", {8, 0, 1.5f}, 0},
    {CafeObjectType::Chair, "Chair_CosyChair_Pink", {13.2f, 0, 1.5f}, -90},
    {CafeObjectType::Chair, "Chair_CosyChair_Pink", {2.8f, 0, 1.5f}, 90},
    {CafeObjectType::Rug, "Rug_RingRug_Pink", {-9, 0, -3}, 0},
    {CafeObjectType::Couch, "Couch_ComfySofa_Pink", {-9, 0, -7.5f}, 0},
    {CafeObjectType::ArmChair, "ArmChair_SnugArmchair_Pink", {-15.5f, 0, -3.5f}, 55},
    {CafeObjectType::CoffeeTable, "CoffeeTable_RoundSideTable_Pink", {-9, 0, -2.8f}, 0},
    {CafeObjectType::TV, "TV_FlatTV_Pink", {-1, 0, -9.6f}, 0},
    {CafeObjectType::Decoration, "Decoration_PotPlant_Pink", {-22, 0, -9.5f}, 0},
    {CafeObjectType::Decoration, "Decoration_FloorLamp_Sky", {-14.5f, 0, -9.4f}, 0},
    {CafeObjectType::Decoration, "Decoration_Bookshelf_Grape", {14, 0, -9.8f}, 0},
    {CafeObjectType::Decoration, "TransparentDecoration", {-4.6f, 0, -9.3f}, 0},
    {CafeObjectType::Chair, "TransparentChair", {8, 0, 6.6f}, 180},
};

// The number of entries here sets the number of doll slots, whatever the number of dolls.
const Vec3 DOLL_PLACES[] = {{0, 0, 3}, {5, 0, 7}, {-5, 0, 6}, {13, 0, 6}, {-10, 0, 6.5f}};
const Vec3 FIGURE_PLACES[] = {{-2, 0, 4}, {15, 0, 5.5f}, {-12.5f, 0, 2.5f}, {8.5f, 0, 6}, {-7, 0, 4.5f}};
}  // namespace cafe_layout

namespace cafe_parts {
using namespace cafe_layout;

// The marker is left at the slot's own origin, so it takes on the slot's position and yaw.
Object& Marker(Object& slot) {
    Object& marker = slot.AddChild(FurnitureSlot::MARKER_NAME);
    return marker;
}

void FurnitureSlots(Object& room, CafeController& cafe) {
    int index = 0;
    for (const FurniturePlace& place : FURNITURE) {
        // The number follows the table's order, so a row inserted in the middle renames every slot
        // after it.
        Object& slotObject = room.AddChild("FurnitureSlot" + std::to_string(index++));
        slotObject.transform.SetLocalPosition(place.at);
        slotObject.transform.SetLocalEuler({0, place.yaw, 0});
        auto& slot = slotObject.Add<FurnitureSlot>();
        slot.furnitureType = place.kind;
        slot.furnitureID = place.id;
        slot.offset = Marker(slotObject);
        cafe.furnitureSlots.push_back(slot);
    }
}

// Fills slots and records separately: slots come from the place tables, records from the full
// lists of names. Both lists must hold at least one name, because the slot loops take a remainder
// by their size.
void PeopleSlots(Object& room, Object& records, CafeController& cafe) {
    const auto& dolls = CafeDollNames();
    for (size_t i = 0; i < std::size(DOLL_PLACES); ++i) {
        Object& slotObject = room.AddChild("GlimmieSlot" + std::to_string(i));
        slotObject.transform.SetLocalPosition(DOLL_PLACES[i]);
        auto& slot = slotObject.Add<GlimmieSlot>();
        // Names repeat when there are more places than dolls: with three names, the five slots
        // would take names 0, 1, 2, 0 and 1.
        slot.glimmieID = dolls[i % dolls.size()];
        cafe.glimmieSlots.push_back(slot);
    }
    // Each doll gets a record, even one that no slot starts with.
    for (const std::string& name : dolls) {
        auto& record = records.AddChild(name).Add<CafeGlimmie>();
        record.id = record.name = name;
        record.interactType = CafeInteractable::Glimmie;
        record.prefabPath = CAFE_GLIMMIE_PATH + name;
        record.sprite_path = "Knickets/Discovered/128/" + name;
        cafe.allGlimmies.push_back(record);
    }
    const auto& figures = CafeFigureIds();
    for (size_t i = 0; i < std::size(FIGURE_PLACES); ++i) {
        Object& slotObject = room.AddChild("KnicketSlot" + std::to_string(i));
        slotObject.transform.SetLocalPosition(FIGURE_PLACES[i]);
        auto& slot = slotObject.Add<KnicketSlot>();
        slot.knicketID = figures[i % figures.size()];
        cafe.knicketSlots.push_back(slot);
    }
    for (const std::string& id : figures) {
        auto& record = records.AddChild(id).Add<CafeObject>();  // a figure's record is named after it
        record.id = record.name = id;
        record.interactType = CafeInteractable::Knicket;
        record.prefabPath = CAFE_KNICKET_PATH + id;
        record.sprite_path = "Knickets/Discovered/128/" + id;
        cafe.allKnickets.push_back(record);
    }
}

// Needs the objects "Main Camera" and "CamScroll" to exist already; if either is missing, it
// changes nothing.
void Camera(Scene& scene) {
    Object* cameraObject = scene.FindAnywhere("Main Camera");
    Object* scrollObject = scene.FindAnywhere("CamScroll");
    if (!cameraObject || !scrollObject) return;
    // The type is written with its namespace because this function's own name hides it here.
    cameraObject->Get<engine::Camera>()->fieldOfView = CAMERA_FOV;
    cameraObject->Get<engine::Camera>()->backgroundColor = kit::Colours(kit::Tone::Pink).tint;
    cameraObject->transform.SetPosition(CAMERA_AT);
    // The aim depends on the position set just before: a drop of 3.1 over a distance of 27 tilts
    // the view about 6.5 degrees down.
    cameraObject->transform.LookAt(LOOK_AT);
    // The scroll object starts at the same point as the camera, so the two agree on where the
    // middle is.
    scrollObject->transform.SetPosition(CAMERA_AT);
}
}  // namespace cafe_parts

void BuildCafeScene(Scene& scene) {
    using namespace cafe_layout;
    using namespace cafe_parts;
    Object& room = scene.CreateRoot("Cafe");
    Object& records = scene.CreateRoot("CafeItems");
    records.SetActive(false);  // catalogue records: data only, never woken

    auto& cafe = room.Add<CafeController>();
    cafe.itemRecords = records;
    BuildRoom(room);
    FurnitureSlots(room, cafe);
    PeopleSlots(room, records, cafe);
    CafeCounters(room, cafe);
    TrophyShelf(room, cafe);
    VipCorner(room, cafe);
    AddSelectionMark(room);

    auto& floor = room.Add<NavMeshSurface>();
    // The radius is three cells of 0.3, and a walker this wide needs a gap of at least 1.8 between
    // obstacles.
    floor.settings.agentRadius = 0.9f;
    floor.settings.agentHeight = 2.5f;
    floor.settings.cellSize = 0.3f;
    cafe.navSurface = floor;

    // The limits go in as 8 and then -8, larger x first, because screen right is -x.
    HubController& hub = StreetRig(scene, {Scenes::Cafe, "cafe", SCROLL_X, -SCROLL_X}, room);
    hub.cafeOverride = true;
    Camera(scene);
}

}  // namespace knickets::scenery
