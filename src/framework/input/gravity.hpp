#pragma once
// A steady pull of its own on one body, in place of (or as well as) the world's gravity.
#include "engine/core/ref.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace knickets {

class Gravity : public engine::Component {
public:
    float gravity = -9.8f;  // newtons along y
    engine::Ref<engine::Rigidbody> body;

    void Wake() override { body = Host().Get<engine::Rigidbody>(); }
    void FixedUpdate() override {
        if (engine::Rigidbody* b = body.Get()) b->AddForce({0, gravity, 0});
    }
};

/// Puts a canvas in front of the interface camera.
class GetMasterUICam : public engine::Component {
public:
    static constexpr float PLANE_DISTANCE = 10;
    void Start() override;
};

}  // namespace knickets
