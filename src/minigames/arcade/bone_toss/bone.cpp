#include "minigames/arcade/bone_toss/bone.hpp"

#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/object.hpp"
#include "minigames/arcade/bone_toss/bone_toss_controller.hpp"
#include "scenery/kit/effects.hpp"

namespace knickets::bone_toss {

using namespace engine;

void Bone::OnCollisionEnter(const Collision& collision) {
    // Only the first touch counts: a bone rolling about on the floor must not end a newer throw.
    if (landed_) return;
    landed_ = true;
    BoneTossController* controller = BoneTossController::Instance();
    if (!controller) return;
    const Collider* touched = collision.collider.Get();
    if (touched && touched->Host().tag == CATCHER_TAG && !hasHitFloor) {
        kit::PlayEffect("bone-catch");
        controller->BoneCaught(Host());
        return;
    }
    hasHitFloor = true;
    kit::PlayEffect("bone-thud", Random::Range(0.9f, 1.1f));
    controller->RemoveActiveBone(Host(), false);
}

}  // namespace knickets::bone_toss
