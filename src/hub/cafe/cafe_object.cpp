/*
 * Ties an item to its saved status and its icon, both fetched on demand and then kept. The status
 * is stored under a key made from the id, so the id has to be set before the status is first asked
 * for.
 */
#include "hub/cafe/cafe_object.hpp"

#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"

namespace knickets {

namespace cafe_object_detail {
// A static inside the function is made at first use, so a loader can be set at any point during
// startup.
CafeObject::IconLoader& Loader() {
    static CafeObject::IconLoader loader = [](const std::string& path) { return engine::Sprites::Find(path); };
    return loader;
}
}  // namespace cafe_object_detail
using namespace cafe_object_detail;

void CafeObject::SetIconLoader(IconLoader loader) {
    Loader() = std::move(loader);
}

void CafeObject::Wake() {
    Status();
    interactionCollider = Host().Get<engine::BoxCollider>();
}

ObservablePrefEnum<CafeItemStatus>& CafeObject::Status() {
    // Made at the first use, so a catalogue record has its id by then.
    if (!ownedStatus_)
        ownedStatus_ =
            std::make_unique<ObservablePrefEnum<CafeItemStatus>>(CafeUnlockablePrefix + id, CafeItemStatus::NotOwned);
    return *ownedStatus_;
}

CafeItemStatus CafeObject::OwnedStatus() {
    return Status().Value();
}

void CafeObject::SetOwnedStatus(CafeItemStatus status) {
    Status() = status;  // the observable writes and flushes only on a real change
}

engine::SpriteRef CafeObject::Sprite() {
    // An empty result isn't remembered, so a failed load is tried again on the next call.
    if (!sprite_ && !sprite_path.empty() && Loader()) sprite_ = Loader()(sprite_path);
    return sprite_;
}

void CafeObject::CopyItemFrom(const CafeObject& item) {
    id = item.id;
    IsHidden = item.IsHidden;
    name = item.name;
    cafeObjectType = item.cafeObjectType;
    sprite_path = item.sprite_path;
    LevelRequirement = item.LevelRequirement;
    gemCost = item.gemCost;
    prefabPath = item.prefabPath;
    // The old status object is bound to the previous id's key; dropping it makes the next read use
    // the new id.
    ownedStatus_.reset();
}

}  // namespace knickets
