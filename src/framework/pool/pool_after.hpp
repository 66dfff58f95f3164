#pragma once
// Copies that hand themselves back: after a time, or once their particles have all gone.
#include "engine/core/routine.hpp"
#include "framework/pool/poolable.hpp"

namespace knickets {

/// Goes back to the pool `time` scaled seconds after it is shown.
class PoolAfterSeconds : public Poolable {
public:
    float time = 0;
    float timeLeft = 0;

    void OnEnable() override { timeLeft = time; }
    void Update() override;
};

/// Goes back (or, with OnlyDeactivate, only hides) once no particle below it is alive.
class PoolAfterParticleComplete : public Poolable {
public:
    static constexpr float CHECK_SECONDS = 0.2f;
    bool OnlyDeactivate = false;

    void OnEnable() override;

private:
    engine::Routine CheckParticles();
};

}  // namespace knickets
