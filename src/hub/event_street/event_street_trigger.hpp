#pragma once
// An invisible box across one stretch of the event street: the camera entering it switches the street
// to that stretch, every time it comes back.
#include "engine/core/ref.hpp"
#include "engine/physics/collision.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

class EventStreetSegment;

class EventStreetTrigger : public engine::Component, public engine::CollisionHandler {
public:
    static constexpr const char* CAMERA_TAG = "MainCamera";
    engine::Ref<EventStreetSegment> segment;  // set when the street is built

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace knickets
