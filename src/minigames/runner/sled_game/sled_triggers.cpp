/*
 * Turns contact with ground-tagged colliders into two flags, one for the runners and one for the
 * rider's head.
 */
#include "minigames/runner/sled_game/sled_triggers.hpp"

#include "engine/physics/collider_2d.hpp"
#include "engine/scene/object.hpp"
#include "minigames/runner/sled_game/sled.hpp"

namespace knickets::sled_game {

using namespace engine;

void IsGroundedTrigger::OnTriggerStay2D(Collider2D& other) {
    if (other.Host().tag != groundTag) return;
    isGrounded = true;
    if (sled) sled->TriggerStay2DGroundCheck();
}

// Where two sections meet, leaving the first clears the flag although the second is still touched;
// the second's next stay contact sets it again.
void IsGroundedTrigger::OnTriggerExit2D(Collider2D& other) {
    if (other.Host().tag != groundTag) return;
    isGrounded = false;
    if (sled) sled->TriggerExit2DGroundCheck();
}

void UpsideDown::OnTriggerStay2D(Collider2D& other) {
    if (other.Host().tag == GROUND_TAG) upsideDown = true;
}

void UpsideDown::OnTriggerExit2D(Collider2D& other) {
    if (other.Host().tag == GROUND_TAG) upsideDown = false;
}

}  // namespace knickets::sled_game
