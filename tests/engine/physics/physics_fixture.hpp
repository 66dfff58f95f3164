#pragma once
// A clean world for each physics test: the games' step of 0.02 s and Earth's pull.
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine_fixture.hpp"

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Physics::Install();
        engine::Time::SetFixedDelta(STEP);
        engine::Physics::SetGravity({0, -9.81f, 0});
        engine::Physics2D::SetGravity({0, -9.81f});
    }
    static constexpr float STEP = 0.02f;

    /// Frames that cover `steps` physics steps of 0.02 s, at 60 frames a second.
    static void RunSteps(int steps) { RunFrames(steps * 60 / 50); }

    engine::Object& Floor(float top = 0) {
        engine::Object& floor = Root("Floor");
        floor.transform.SetPosition({0, top - 0.5f, 0});
        floor.Add<engine::BoxCollider>().SetSize({40, 1, 40});
        return floor;
    }
};

/// Writes every contact hook it hears as "hook:other object".
class ContactJournal : public engine::Component, public engine::CollisionHandler {
public:
    explicit ContactJournal(std::vector<std::string>& lines) : lines_(lines) {}
    void OnCollisionEnter(const engine::Collision& c) override {
        Note("enter", c.Other());
        lastEnter = c;
    }
    void OnCollisionStay(const engine::Collision& c) override { Note("stay", c.Other()); }
    void OnCollisionExit(const engine::Collision& c) override { Note("exit", c.Other()); }
    void OnTriggerEnter(engine::Collider& o) override { Note("trigger enter", &o.Host()); }
    void OnTriggerStay(engine::Collider& o) override { Note("trigger stay", &o.Host()); }
    void OnTriggerExit(engine::Collider& o) override { Note("trigger exit", &o.Host()); }

    engine::Collision lastEnter;

private:
    void Note(const char* hook, engine::Object* other) { lines_.push_back(std::string(hook) + ":" + other->name); }
    std::vector<std::string>& lines_;
};

/// The journal without repeated neighbours, so that "stay" shows once per run of stays.
inline std::vector<std::string> Runs(const std::vector<std::string>& lines) {
    std::vector<std::string> runs;
    for (const auto& l : lines)
        if (runs.empty() || runs.back() != l) runs.push_back(l);
    return runs;
}
