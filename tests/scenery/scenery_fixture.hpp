#pragma once
// Sets and effects run with the frame's animation and sound systems, and a silent sound device.
#include "engine/anim/animator.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/time.hpp"
#include "engine/render/renderer.hpp"
#include "engine_fixture.hpp"

class SceneryTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Animators::Install();
        engine::Tweens::Install();
        engine::Audio::Install();
        engine::Renderer::Install();  // it moves particles; frames here are run without drawing
    }
    static void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / engine::Time::UnscaledDelta()) + 1); }
};
