/*
 * Detaches the shadow from its owner at start, then copies the owner's position and visibility
 * each frame and destroys itself once the owner is gone.
 */
#include "framework/input/follow_shadow_projector.hpp"

#include "engine/device/device_facts.hpp"
#include "engine/render/drawable.hpp"

namespace knickets {

void FollowShadowProjector::Start() {
    projector = Host().Get<engine::Drawable>();
    if (engine::DeviceFacts::Get().graphicsVendor == NO_SHADOW_VENDOR) {
        RemoveShadowProjector();
        return;
    }
    // The parent stands in as owner, so it must be read before SetParent clears it.
    if (!followObject && Host().Parent()) followObject = *Host().Parent();
    if (engine::Object* followed = followObject.Get()) offset = followed->transform.Position() - Xform().Position();
    Host().SetParent(nullptr, true);
}

void FollowShadowProjector::Update() {
    engine::Object* followed = followObject.Get();
    if (!followed || followed->IsDestroyed()) {
        RemoveShadowProjector();
        return;
    }
    const bool shown = followed->ActiveInHierarchy();
    if (engine::Drawable* blob = projector.Get())
        blob->SetEnabled(shown);
    else
        Host().SetActive(shown);  // and stays off: an inactive shadow runs no more frames
    // The offset runs from shadow to owner, so it is subtracted: owner at height 2 and shadow at 5
    // give -3, and an owner at 4 puts the shadow at 7.
    Xform().SetPosition(followed->transform.Position() - offset);
    Xform().SetEuler({90, 0, 0});
}

void FollowShadowProjector::RemoveShadowProjector() {
    engine::Destroy(Host());
}

}  // namespace knickets
