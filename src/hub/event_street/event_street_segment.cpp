/*
 * Passes this stretch's name to the hub, if there is one, to make the switch.
 */
#include "hub/event_street/event_street_segment.hpp"

#include "hub/streets/hub_controller.hpp"

namespace knickets {

void EventStreetSegment::ActivateSegment() {
    if (HubController* hub = HubController::Instance()) hub->Transition(segmentName);
}

}  // namespace knickets
