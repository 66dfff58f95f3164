/*
 * Drives a doll from Update through a few flags. MoveToRandomPoint starts a walk, coming to rest
 * sets idling, and after idleTime the next walk begins. MoveToCafeObject sets interacting, arrival
 * calls UseCafeObject, and when actionTime has passed the doll wanders off again. A tap borrows
 * the interacting flag while its routine runs, with tapped_ to tell it from a visit.
 */
#include "hub/cafe/hub_interactable_glimmie.hpp"

#include "engine/anim/animator_controller.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/nav/nav_mesh.hpp"
#include "hub/cafe/cafe_controller.hpp"
#include "hub/cafe/cafe_object.hpp"

namespace knickets {

using engine::Vec3;

namespace hub_interactable_glimmie_detail {
// Draws points in the cube from -1 to 1 until one falls inside the ball, which spreads them
// evenly; about half the draws succeed.
Vec3 InsideUnitBall() {
    for (;;) {
        const Vec3 p{engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f),
                     engine::Random::Range(-1.f, 1.f)};
        if (glm::dot(p, p) <= 1) return p;
    }
}
}  // namespace hub_interactable_glimmie_detail
using namespace hub_interactable_glimmie_detail;

void HubInteractableGlimmie::Wake() {
    HubInteractableObject::Wake();
    navAgent = Host().Get<engine::NavAgent>();
    LookAtTarget = nullptr;
}

void HubInteractableGlimmie::Start() {
    if (navAgent) MoveToRandomPoint();
}

void HubInteractableGlimmie::MoveToRandomPoint() {
    engine::NavAgent* agent = navAgent.Get();
    if (!agent) return;
    agent->stoppingDistance = WANDER_STOPPING_DISTANCE;
    if (engine::Animator* a = animator.Get()) a->SetTrigger(WALK);
    engine::NavMeshHit hit;
    // With a walkRadius of 50 the wish lies up to 50 units away, and the sample may settle up to
    // 50 further from it.
    const Vec3 wish = Xform().Position() + InsideUnitBall() * walkRadius;
    // A failed sample leaves the doll where it is; the idle timer tries again.
    if (engine::NavMesh::SamplePosition(wish, hit, walkRadius, WALKABLE_AREA) && agent->Enabled()) {
        agent->SetDestination(hit.position);
        agent->SetStopped(false);
    }
    // Update lets a wandering doll go idle only while this is null, so a target left from a visit
    // must be dropped.
    LookAtTarget = nullptr;
    idling = false;
    interacting = false;
    autoAction = false;
}

void HubInteractableGlimmie::MoveToCafeObject(CafeObject& cafeObject, engine::Object& moveTransform) {
    engine::NavAgent* agent = navAgent.Get();
    if (!agent) return;
    agent->stoppingDistance = VISIT_STOPPING_DISTANCE;
    autoAction = false;
    idling = false;
    interacting = true;
    interactObject = cafeObject;
    auto* other = cafeObject.Host().Get<engine::NavAgent>();
    // Meeting another walking doll, this one stops on the spot and takes that doll as its target.
    // Its destination is its own position, so the remaining distance is small and the greeting can
    // start without a walk.
    if (cafeObject.interactType == CafeInteractable::Glimmie && other && other->Enabled() &&
        &cafeObject.Host() != &Host()) {
        agent->SetDestination(Xform().Position());
        LookAtTarget = cafeObject.Host();
    } else if (&cafeObject.Host() == &Host()) {
        // Here the object sits on the doll itself, so there is nowhere to go.
        agent->SetDestination(Xform().Position());
        LookAtTarget = moveTransform;
    } else {
        agent->SetDestination(moveTransform.transform.Position());
        LookAtTarget = moveTransform;
    }
    agent->SetStopped(false);  // it may have stopped to use something before
}

void HubInteractableGlimmie::StandStill() {
    if (engine::NavAgent* agent = navAgent.Get()) agent->SetStopped(true);
    interacting = false;
    autoAction = false;
    idling = true;
    idleTimer = 0;
}

void HubInteractableGlimmie::Update() {
    engine::NavAgent* agent = navAgent.Get();
    if (!agent || !agent->Enabled()) return;
    const float dt = engine::Time::Delta();
    const float remaining = agent->RemainingDistance();
    if (interacting) {
        // autoAction keeps the use from starting again on each frame, and tapped_ keeps a tap,
        // which has no interactObject, from being taken for a visit whose object has gone.
        if (remaining < USE_DISTANCE && !autoAction && !tapped_) {
            // The thing it came for may be gone, swapped away in the customisation mode.
            if (!interactObject) {
                MoveToRandomPoint();
                return;
            }
            agent->SetStopped(true);
            UseCafeObject();
        }
        if (autoAction) {
            actionTimer += dt;
            if (actionTimer >= actionTime) {
                actionTimer = 0;
                MoveToRandomPoint();
            }
        }
    } else if (remaining < WANDER_STOPPING_DISTANCE && !LookAtTarget && !idling) {
        idling = true;
    }
    if (idling && !interacting) {
        idleTimer += dt;
        if (idleTimer >= idleTime) {
            idleTimer = 0;
            MoveToRandomPoint();
        }
    }
    if (engine::Animator* a = animator.Get()) a->SetFloat(WALK_SPEED, glm::length(agent->Velocity()));
}

void HubInteractableGlimmie::UseCafeObject() {
    autoAction = true;
    interacting = true;
    idling = false;
    actionTimer = 0;
    if (engine::Object* target = LookAtTarget.Get()) {
        // An earlier turn still running would pull against the new one.
        if (engine::Tween* old = rotateToFace.Get()) old->Kill();
        // The doll takes on the target's own rotation, not the direction towards it, so the
        // target's facing decides how it sits.
        rotateToFace = engine::Tween::Rotate(Self(), engine::ToEuler(target->transform.Rotation()), FACE_SECONDS);
    }
    CafeObject* object = interactObject.Get();
    if (!object) return;
    const char* action = object->interactType == CafeInteractable::Chair     ? SIT
                         : object->interactType == CafeInteractable::Glimmie ? WAVE
                                                                             : nullptr;
    // Objects other than chairs and dolls have no action; the doll stands there for actionTime as
    // last set.
    if (!action) return;
    if (const float length = ClipLength(action); length > 0) {
        if (engine::Animator* a = animator.Get()) a->SetTrigger(action);
        // A clip of 2 seconds gives an action of 5.
        actionTime = length * ACTION_TIME_PER_CLIP;
    }
}

// Searches the layers in order for a state whose clip has that name; 0 means none, and
// UseCafeObject then leaves both trigger and actionTime alone.
float HubInteractableGlimmie::ClipLength(const std::string& clip) const {
    const engine::Animator* a = animator.Get();
    if (!a || !a->controller) return 0;
    for (const engine::AnimatorLayer& layer : a->controller->layers)
        for (const engine::AnimatorState& state : layer.states)
            if (state.clip && state.clip->Name() == clip) return state.clip->Length();
    return 0;
}

void HubInteractableGlimmie::Interact() {
    // A doll on a visit or already answering a tap ignores further taps.
    if (interacting) return;
    // While the room is being arranged a doll stands still; a tap picks it instead.
    if (CafeController* cafe = CafeController::Instance(); cafe && cafe->customising) return;
    // A tap is no visit: nothing is to be used when the doll comes to rest.
    interacting = true;
    interactObject = nullptr;
    tapped_ = true;
    StartRoutine(TapRoutine());
}

engine::Routine HubInteractableGlimmie::TapRoutine() {
    if (engine::NavAgent* agent = navAgent.Get()) {
        agent->SetStopped(true);
        // Halving brings a speed of 1 below 0.01 in seven frames if nothing else changes it.
        // navAgent is tested again after every wait, as it may have gone meanwhile.
        while (navAgent && glm::length(navAgent->Velocity()) > 0.01f) {
            navAgent->SetVelocity(navAgent->Velocity() * 0.5f);
            co_await engine::wait::NextFrame{};
        }
        if (navAgent) navAgent->SetVelocity(Vec3{0});
    }
    engine::Tween::Rotate(Self(), Vec3{0}, TAP_TURN_SECONDS);
    // Waits as long as the turn takes, so the performance starts facing forward.
    co_await engine::wait::Seconds{TAP_TURN_SECONDS};
    if (engine::Animator* a = animator.Get()) {
        a->SetTrigger(INTERACT);
        a->SetInt(INTERACT_RANDOM, engine::Random::Range(0, 3));
        // Set now to follow the performance; the loop below holds the routine until the trigger is
        // no longer set.
        a->SetTrigger(WALK);
        while (animator && animator->GetTrigger(WALK)) co_await engine::wait::NextFrame{};
    }
    // Left set, this would keep Update from ever using an object again.
    tapped_ = false;
    MoveToRandomPoint();
    // MoveToRandomPoint restarts the agent only when it finds a point, so the stop from the start
    // of this routine is lifted here as well.
    if (engine::NavAgent* agent = navAgent.Get()) agent->SetStopped(false);
    interacting = false;
    autoAction = false;
}

}  // namespace knickets
