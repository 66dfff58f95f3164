/*
 * Lets only a collider tagged as the camera activate the linked stretch; anything else entering
 * the box is ignored.
 */
#include "hub/event_street/event_street_trigger.hpp"

#include "engine/physics/collider.hpp"
#include "engine/scene/object.hpp"
#include "hub/event_street/event_street_segment.hpp"

namespace knickets {

void EventStreetTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.Host().tag != CAMERA_TAG) return;
    if (EventStreetSegment* s = segment.Get()) s->ActivateSegment();
}

}  // namespace knickets
