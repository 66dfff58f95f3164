/*
 * Reacts when a doll enters or leaves an object's zone, sending a doll to interact and counting
 * the visitors.
 */
#include "hub/cafe/cafe_object_interaction_trigger.hpp"

#include "engine/physics/collider.hpp"
#include "hub/cafe/cafe_object.hpp"
#include "hub/cafe/hub_interactable_glimmie.hpp"

namespace knickets {

namespace cafe_object_interaction_trigger_detail {
// The collider may sit on a child, so the search climbs to the first ancestor tagged as a doll.
engine::Object* DollOf(engine::Collider& other) {
    engine::Object& host = other.Host();
    for (engine::Object* o = &host; o; o = o->Parent())
        if (o->tag == CafeObjectInteractionTrigger::DOLL_TAG) return o;
    return nullptr;
}
}  // namespace cafe_object_interaction_trigger_detail
using namespace cafe_object_interaction_trigger_detail;

void CafeObjectInteractionTrigger::OnTriggerEnter(engine::Collider& other) {
    CafeObject* object = cafeObject.Get();
    engine::Object* doll = DollOf(other);
    if (!object || !doll) return;
    if (doll->IsChildOf(object->Host()) || doll == &object->Host()) return;  // a doll's own zone
    // At furniture or a figure, the doll that entered walks over unless it is busy. In a doll's
    // zone the zone's owner moves instead, and only with its agent enabled, so dolls halted for
    // customising stay put.
    if (object->interactType != CafeInteractable::Glimmie) {
        if (auto* walker = doll->Get<HubInteractableGlimmie>(); walker && !walker->interacting)
            walker->MoveToCafeObject(*object, Host());
    } else if (auto* self = object->Host().Get<HubInteractableGlimmie>()) {
        auto* agent = object->Host().Get<engine::NavAgent>();
        if (agent && agent->Enabled() && !self->interacting) self->MoveToCafeObject(*object, Host());
    }
    ++object->collidedGlimmies;
}

void CafeObjectInteractionTrigger::OnTriggerExit(engine::Collider& other) {
    CafeObject* object = cafeObject.Get();
    // The count never drops below zero, even if an exit arrives without a counted entry.
    if (object && DollOf(other) && object->collidedGlimmies > 0) --object->collidedGlimmies;
}

}  // namespace knickets
