/*
 * Keeps a shop's padlock in step with its lock: Wake finds the picture and gives its canvas a
 * camera, Start takes the first reading, and while the icon is enabled the controller's listener
 * calls repeat it.
 */
#include "economy/store/store_status_icon.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_image.hpp"

namespace knickets {

namespace {

// Searches depth first: a child is tested before its own children, and its whole subtree before
// the next sibling. The root itself is never tested.
engine::Object* FirstPicture(engine::Object& root) {
    for (int i = 0; i < root.ChildCount(); ++i) {
        engine::Object& child = root.Child(i);
        if (child.Get<engine::UiImage>() || child.Get<engine::SpriteRenderer>()) return &child;
        if (engine::Object* below = FirstPicture(child)) return below;
    }
    return nullptr;
}

}  // namespace

void StoreStatusIcon::Wake() {
    if (!lockImage)
        if (engine::Object* picture = FirstPicture(Host())) lockImage = *picture;
    // The padlock stands in the street on a canvas of its own, drawn by the street's camera.
    if (engine::Canvas* canvas = Host().GetInChildren<engine::Canvas>())
        if (!canvas->camera)
            if (engine::Camera* main = engine::Camera::Main()) canvas->camera = *main;
}

void StoreStatusIcon::Start() {
    UpdateLockedStatus();  // the building has told it its game by now
}

void StoreStatusIcon::UpdateLockedStatus() {
    const StoreSettingsController* stores = StoreSettingsController::Instance();
    // Without a controller the shop counts as locked, so the padlock shows.
    unlocked = stores && stores->IsStoreUnlocked(lockedGame);
    if (engine::Object* padlock = lockImage.Get()) padlock->SetActive(!unlocked);
}

void StoreStatusIcon::OnEnable() {
    StoreSettingsController::RegisterListener(this);
}

void StoreStatusIcon::OnDisable() {
    StoreSettingsController::UnregisterListener(this);
}

// The controller's list holds raw pointers, so the icon must be off it before it is gone.
void StoreStatusIcon::OnDestroy() {
    StoreSettingsController::UnregisterListener(this);
}

}  // namespace knickets
