/*
 * Moves, fades and counts down the pop-up each frame, then destroys its whole object.
 */
#include "framework/round/plus_one.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/object.hpp"

namespace knickets {

void PlusOne::Start() {
    renderer = Host().Get<engine::MeshRenderer>();
    randomX = static_cast<float>(engine::Random::Range(-1, 1));  // -1 or 0
}

void PlusOne::Update() {
    const float dt = engine::Time::Delta();
    Xform().SetPosition(Xform().Position() + engine::Vec3{randomX * dt, verticalSpeed * dt, 0});
    if (renderer) {
        engine::Material& material = renderer->OwnMaterial();
        // With fadeTime at 1 the alpha falls by 1 in a second, half of the default runTime.
        material.color.a -= dt / fadeTime;
    }
    runTime -= dt;
    if (runTime <= 0) engine::Destroy(Host());
}

}  // namespace knickets
