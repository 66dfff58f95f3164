#pragma once
// The real street and town scenes on a 1280x720 screen, with input, pointers, physics, tweens and
// animators running, and fingers to drag and tap with.
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/audio/audio.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_fixture.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "framework/core/scenes.hpp"
#include "scenery/places/hub_places.hpp"

class HubPlacesTest : public RenderTest {
protected:
    void SetUp() override {
        // The places are laid out for a real screen, and the fingers press in its pixels.
        engine::Display::Close();
        ASSERT_TRUE(engine::Display::Open({1280, 720, false, "Knickets town"}));
        RenderTest::SetUp();
        engine::Input::Reset();
        engine::EventSystem::Reset();
        engine::Input::SetScreenSize({1280, 720});
        engine::Input::Install();
        engine::EventSystem::Install();
        engine::LayoutRebuilder::Install();
        engine::Physics::Install();
        // As the game does: a touch on no interface element goes to what the main camera sees there.
        engine::EventSystem::SetWorldPicker([](engine::Vec2 screen) -> engine::Object* {
            const engine::Camera* camera = engine::Camera::Main();
            engine::PickHit hit;
            if (!camera || !engine::Physics::PickObject(camera->ScreenPointToRay(screen), hit)) return nullptr;
            return hit.object;
        });
        engine::Animators::Install();
        engine::Tweens::Install();
        engine::Audio::Install();
        static bool registered = false;
        if (!registered) knickets::scenery::RegisterHubPlaces();
        registered = true;
    }
    void TearDown() override {
        RenderTest::TearDown();
        engine::Display::Close();  // the other picture tests draw on their own small screen
    }
    static engine::Scene& Enter(knickets::Scenes place) {
        engine::Scene& scene = engine::SceneManager::Load(knickets::SceneName(place));
        RunFrames(2);
        return scene;
    }
    static engine::Camera& MainCamera() { return *engine::Camera::Main(); }
    /// Where a world point shows, in pixels from the bottom left.
    static engine::Vec2 OnScreen(engine::Vec3 world) { return engine::Vec2(MainCamera().WorldToScreen(world)); }
    static engine::Vec2 OnScreen(const std::string& object) {
        return OnScreen(engine::FindObject(object)->transform.Position() + engine::Vec3{0, 1.2f, 0});
    }

    static void Down(engine::Vec2 at, int finger = 0) {
        engine::Input::FingerDown(finger, at);
        RunFrames(1);
    }
    static void Up(engine::Vec2 at, int finger = 0) {
        engine::Input::FingerUp(finger, at);
        RunFrames(1);
    }
    /// Moves a finger that is down to `to` in even steps, one a frame.
    static void Drag(engine::Vec2 from, engine::Vec2 to, int frames, int finger = 0) {
        for (int i = 1; i <= frames; ++i) {
            engine::Input::FingerMove(finger, from + (to - from) * (static_cast<float>(i) / frames));
            RunFrames(1);
        }
    }
    static void Tap(engine::Vec2 at) {
        Down(at);
        Up(at);
    }
    static void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60) + 1); }
    /// Writes what the screen shows, for a person to look at.
    static void Shot(const std::string& file) { Draw().SavePng(file); }
};
