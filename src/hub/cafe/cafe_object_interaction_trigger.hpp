#pragma once
// A doll's contact zone by a piece of furniture or another doll: a doll that wanders in is drawn to
// it, to sit or to wave.
#include "engine/core/ref.hpp"
#include "engine/physics/collision.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

class CafeObject;

class CafeObjectInteractionTrigger : public engine::Component, public engine::CollisionHandler {
public:
    static constexpr const char* DOLL_TAG = "Glimmie";

    engine::Ref<CafeObject> cafeObject;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace knickets
