/*
 * Puts the engine's static state into a known condition before a test and shuts the engine down
 * afterwards, comparing the faults raised in between with the number the test announced through
 * ExpectFaults.
 */
#pragma once
// A clean engine for each test: no scenes, time at zero, the same seed.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Random::Seed(1);
        // The fault counter is not reset here, so a test is judged by the difference: 3 at the
        // start and 4 at the end is one fault.
        faultsAtStart_ = engine::Faults::Count();
        if (!engine::SceneManager::Exists("Test")) engine::SceneManager::Register("Test", [](engine::Scene&) {});
        engine::SceneManager::Load("Test");
    }
    void TearDown() override {
        engine::Engine::Shutdown();
        EXPECT_EQ(engine::Faults::Count() - faultsAtStart_, expectedFaults_) << engine::Faults::Last();
    }
    static void RunFrames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::RunFrame(false);
    }
    static engine::Object& Root(const std::string& name) { return engine::SceneManager::Active().CreateRoot(name); }
    void ExpectFaults(int n) { expectedFaults_ = n; }

private:
    int faultsAtStart_ = 0;
    int expectedFaults_ = 0;
};
