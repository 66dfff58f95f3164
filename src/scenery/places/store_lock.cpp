/*
 * Builds a padlock in two layers: a holder that carries the StoreStatusIcon and, under it, the
 * picture that the icon is given as its lockImage. The picture can thus be hidden while the holder
 * and its component stay active.
 */
#include "scenery/places/store_lock.hpp"

#include "economy/store/store_status_icon.hpp"
#include "engine/scene/object.hpp"
#include "scenery/kit/motion.hpp"
#include "scenery/kit/set_pieces.hpp"

namespace knickets::scenery {

namespace {
constexpr float LOCK_HEIGHT = 1.1f;  // world units: readable from across the street
constexpr float LOCK_BOB = 0.06f;
constexpr float LOCK_BOB_SPEED = 0.8f;
}  // namespace

engine::Object& AddStoreLock(engine::Object& building, Scenes game, engine::Vec3 at) {
    engine::Object& holder = building.AddChild("StoreStatusIcon");
    // The offset goes on the picture, so the returned holder itself stays at the building's
    // origin.
    engine::Object& padlock = kit::Cutout(holder, "Padlock", "Interface/lock.png", at, LOCK_HEIGHT);
    padlock.Add<kit::Bob>(LOCK_BOB, LOCK_BOB_SPEED, at.x);
    auto& icon = holder.Add<StoreStatusIcon>();
    icon.lockedGame = game;
    icon.lockImage = padlock;
    return holder;
}

}  // namespace knickets::scenery
