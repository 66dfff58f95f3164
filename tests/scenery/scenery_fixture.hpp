#pragma once
// Sets and effects run with the frame's animation and sound systems, and a silent sound device.
#include "engine/anim/animator.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/render/particle_system.hpp"
#include "engine_fixture.hpp"

class SceneryTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Animators::Install();
        engine::Tweens::Install();
        engine::Audio::Install();
        // The renderer moves particles as it lays a frame out; these tests draw nothing.
        engine::Engine::AddSystem(engine::Phase::Layout, "particles", [] { engine::ParticleSystem::StepAll(); });
    }
    static void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / engine::Time::UnscaledDelta()) + 1); }
};
