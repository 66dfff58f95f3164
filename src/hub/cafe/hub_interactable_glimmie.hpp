#pragma once
// A doll in the cafe: it wanders the floor, sits on chairs and waves at other dolls it meets, idles a
// while between walks, and answers a tap with a little performance.
#include "engine/anim/tween.hpp"
#include "engine/core/ref.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/scene/object.hpp"
#include "hub/streets/hub_interactable_object.hpp"

namespace knickets {

class CafeObject;

class HubInteractableGlimmie : public HubInteractableObject {
public:
    static constexpr const char* WALK = "Walk";
    static constexpr const char* WALK_SPEED = "WalkSpeed";
    static constexpr const char* INTERACT = "Interact";
    static constexpr const char* INTERACT_RANDOM = "InteractRandom";
    static constexpr const char* SIT = "Sit";
    static constexpr const char* WAVE = "Wave";
    static constexpr float WANDER_STOPPING_DISTANCE = 5;
    static constexpr float VISIT_STOPPING_DISTANCE = 1;
    static constexpr float USE_DISTANCE = 2;
    static constexpr float ACTION_TIME_PER_CLIP = 2.5f;  // an action lasts its clip this many times over
    static constexpr float FACE_SECONDS = 1;
    static constexpr float TAP_TURN_SECONDS = 0.2f;
    static constexpr int WALKABLE_AREA = 1;

    engine::Ref<engine::NavAgent> navAgent;
    bool idling = true;
    bool interacting = false;
    bool autoAction = false;
    float walkRadius = 50;
    float idleTime = 5;
    float idleTimer = 0;
    float actionTime = 5;
    float actionTimer = 0;
    engine::Ref<engine::Object> LookAtTarget;
    engine::Ref<CafeObject> interactObject;
    engine::Ref<engine::Tween> rotateToFace;

    void MoveToRandomPoint();
    void MoveToCafeObject(CafeObject& cafeObject, engine::Object& moveTransform);
    /// Stops where it is, for the customisation mode.
    void StandStill();
    void Interact() override;

    void Wake() override;
    void Start() override;
    void Update() override;

private:
    void UseCafeObject();
    engine::Routine TapRoutine();
    float ClipLength(const std::string& clip) const;
    bool tapped_ = false;  // the tap's routine is running
};

}  // namespace knickets
