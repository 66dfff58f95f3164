/*
 * Keeps the town camera tied to the ground point at the centre of its view. Start measures the
 * offset between the two, and clamping, jumping to a street and flying all rely on it to convert
 * between ground and camera positions. Update casts the same ray each frame and tells the markers
 * where the centre is. Flights lock panning and the interface, and run their callback on landing.
 */
#include "hub/town/overworld_camera_ray_caster.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/physics/physics.hpp"
#include "framework/core/enum_names.hpp"
#include "framework/services/master_controller.hpp"
#include "hub/town/hub_interactable_overworld.hpp"

namespace knickets {

using engine::Vec3;

bool OverworldCameraRayCaster::CentreGroundPoint(Vec3& point) const {
    const engine::Ray ray{Xform().Position(), Xform().Forward()};
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, CENTRE_RAY_LENGTH, engine::LayerBit(backgroundLayerMask))) return false;
    point = hit.point;
    return true;
}

void OverworldCameraRayCaster::Start() {
    lockCameraPanning = false;
    Vec3 ground;
    // A camera at (0, 10, -10) looking at the origin gets the offset (0, 10, -10). It holds only
    // while the camera keeps its height and angle, which is why the moves below leave y alone.
    if (CentreGroundPoint(ground)) cameraOffset = Xform().Position() - ground;
}

void OverworldCameraRayCaster::Update() {
    Vec3 ground;
    // If the ray misses, the markers keep their last state.
    if (!CentreGroundPoint(ground)) return;
    currentWorldPosition = ground;
    for (const auto& marker : overworldLocations)
        if (HubInteractableOverworld* m = marker.Get()) m->SetCameraLocation(ground);
}

void OverworldCameraRayCaster::KeepOverGround() {
    // The view's centre is the camera less its offset; clamping that keeps some town in sight.
    Vec3 p = Xform().Position();
    const Vec3 centre = p - cameraOffset;
    p.x = std::clamp(centre.x, groundMin.x, groundMax.x) + cameraOffset.x;
    // The ground limits are flat, so their y holds world z. With offset z -10 and a limit of 20, a
    // camera at z 15 looks at 25 and is pulled back to 10.
    p.z = std::clamp(centre.z, groundMin.y, groundMax.y) + cameraOffset.z;
    Xform().SetPosition(p);
}

engine::Object* OverworldCameraRayCaster::GetStreetLocationInOverworld(Scenes street) const {
    for (const auto& marker : overworldLocations)
        if (HubInteractableOverworld* m = marker.Get(); m && m->Street() == street) return &m->Host();
    engine::Log::Error("Unable to find street for " + EnumText(street));
    return nullptr;
}

void OverworldCameraRayCaster::MoveToStreet(Scenes street) {
    engine::Object* marker = GetStreetLocationInOverworld(street);
    if (!marker) return;
    const Vec3 goal = marker->transform.Position() + cameraOffset;
    Xform().SetPosition({goal.x, Xform().Position().y, goal.z});
}

void OverworldCameraRayCaster::FlyTo(Vec3 groundPoint, std::function<void()> callback) {
    lockCameraPanning = true;
    MasterController* master = MasterController::Instance();
    if (master) master->LockUI(std::vector<engine::Object*>{});
    // Remembers that this object took the lock, so OnDestroy releases it only if the flight has
    // not landed.
    holdsUiLock_ = true;
    const Vec3 from = Xform().Position();
    const Vec3 to{groundPoint.x + cameraOffset.x, from.y, groundPoint.z + cameraOffset.z};
    // Time follows distance, so near and far streets are reached at the same average speed.
    const float seconds = glm::distance(from, to) / PAN_SPEED;
    // Two tweens would both write the position, so one still running is stopped first.
    if (engine::Tween* running = flight_.Get()) running->Kill();
    // OutBack runs slightly past the goal before settling on it.
    engine::Tween& flight = engine::Tween::Move(Self(), to, seconds, engine::Ease::OutBack);
    flight_ = flight;
    flight.OnComplete([this, callback = std::move(callback)] {
        if (MasterController* m = MasterController::Instance()) m->UnlockUI();
        // Cleared before the callback, so if that leads to leaving the town, the interface is not
        // unlocked a second time.
        holdsUiLock_ = false;
        if (callback) callback();
    });
}

void OverworldCameraRayCaster::OnDestroy() {
    // A flight cut short by leaving the town never lands: give the interface back, or the next place,
    // if it keeps the panels as they were (the book does), would take no touch at all.
    if (holdsUiLock_)
        if (MasterController* master = MasterController::Instance()) master->UnlockUI();
    Singleton<OverworldCameraRayCaster>::OnDestroy();
}

void OverworldCameraRayCaster::PanToStreet(Scenes street, std::function<void()> callback) {
    if (lockCameraPanning) return;
    engine::Object* marker = GetStreetLocationInOverworld(street);
    // The callback is dropped as well, so an unknown street is neither flown to nor opened.
    if (!marker) return;  // before anything is locked
    FlyTo(marker->transform.Position(), std::move(callback));
}

void OverworldCameraRayCaster::PanToPosition(Vec3 position, std::function<void()> callback) {
    if (lockCameraPanning) return;
    FlyTo(position, std::move(callback));
}

void OverworldCameraRayCaster::PanToStreetAndOpen(Scenes street) {
    PanToStreet(street, [this, street] {
        // Loading waits OPEN_DELAY after landing, and the inner callback copies the street so that
        // it needs nothing from this object.
        Invoke(OPEN_DELAY, [street] {
            if (MasterController* master = MasterController::Instance()) master->LoadStreet(street);
        });
    });
}

}  // namespace knickets
