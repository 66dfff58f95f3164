/*
 * Returns copies to the pool, either by a countdown in Update or by a routine that polls the
 * particles; both start in OnEnable, so each showing begins afresh.
 */
#include "framework/pool/pool_after.hpp"

#include "engine/core/time.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/object.hpp"

namespace knickets {

void PoolAfterSeconds::Update() {
    timeLeft -= engine::Time::Delta();
    if (timeLeft <= 0) Pool();
}

void PoolAfterParticleComplete::OnEnable() {
    StartRoutine(CheckParticles());
}

engine::Routine PoolAfterParticleComplete::CheckParticles() {
    if (!Host().Get<engine::ParticleSystem>()) co_return;
    while (true) {
        // The wait comes first, so particles have 0.2 seconds to start before the first look.
        co_await engine::wait::Seconds{CHECK_SECONDS};
        const auto* particles = Host().Get<engine::ParticleSystem>();
        if (particles && particles->IsAlive(true)) continue;
        if (OnlyDeactivate)
            Host().SetActive(false);
        else
            Pool();
        co_return;
    }
}

}  // namespace knickets
