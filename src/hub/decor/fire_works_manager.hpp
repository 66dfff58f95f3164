#pragma once
// Fireworks that go up one after another from a few launch points, each with its bang a little after
// the burst. The bangs go quiet with the sound effects.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace knickets {

class FireWorksManager : public engine::Component {
public:
    engine::Vec2 delayOnFire{1, 3};  // seconds, shortest and longest wait before a launch
    float delayAfterFire = 0.5f;     // seconds
    float delayOnSound = 0.1f;       // seconds
    std::vector<engine::ClipPtr> fireworkExplosions;
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::Ref<engine::Object>> fireworksPositions;
    std::vector<engine::Ref<engine::ParticleSystem>> fireworkLaunchers;

    void Wake() override;
    void Update() override;

private:
    engine::Routine Launch(engine::Ref<engine::ParticleSystem> launcher);
    engine::Routine Bang();
};

}  // namespace knickets
