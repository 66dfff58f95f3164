#pragma once
// A screen of 1280 by 720 pixels with the input, pointer and layout passes running, and fingers to
// press with. Canvases at the reference size have one interface unit per pixel.
#include <ostream>
#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine_fixture.hpp"

namespace glm {
inline void PrintTo(const vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const vec3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace glm

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Input::Reset();
        engine::EventSystem::Reset();
        engine::EventSystem::SetWorldPicker(nullptr);
        engine::EventSystem::SetDragThreshold(10);
        engine::Input::SetScreenSize({1280, 720});
        engine::Input::Install();
        engine::EventSystem::Install();
        engine::LayoutRebuilder::Install();
    }

    static engine::Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        auto& canvas = Root(name).Add<engine::Canvas>();
        canvas.sortingOrder = sortingOrder;
        return canvas;
    }

    /// A box whose centre is `centre` units from its parent's centre.
    static engine::RectTransform& Box(engine::Object& parent, const std::string& name, engine::Vec2 centre,
                                      engine::Vec2 size, bool withImage = true) {
        engine::Object& o = parent.AddChild(name);
        auto& rect = o.Add<engine::RectTransform>();
        rect.anchoredPosition = centre;
        rect.sizeDelta = size;
        if (withImage) o.Add<engine::UiImage>();
        rect.Apply();
        return rect;
    }
    static engine::RectTransform& Box(engine::Canvas& parent, const std::string& name, engine::Vec2 centre,
                                      engine::Vec2 size, bool withImage = true) {
        return Box(parent.Host(), name, centre, size, withImage);
    }

    /// Screen pixels of a point given from the screen's centre.
    static engine::Vec2 Screen(engine::Vec2 fromCentre) { return engine::Vec2{640, 360} + fromCentre; }

    static void Press(engine::Vec2 at, int finger = 0) {
        engine::Input::FingerDown(finger, at);
        RunFrames(1);
    }
    static void MoveTo(engine::Vec2 at, int finger = 0) {
        engine::Input::FingerMove(finger, at);
        RunFrames(1);
    }
    static void Release(engine::Vec2 at, int finger = 0) {
        engine::Input::FingerUp(finger, at);
        RunFrames(1);
    }
    static void Tap(engine::Vec2 at, int finger = 0) {
        Press(at, finger);
        Release(at, finger);
    }
    /// Presses, moves in even steps (one per frame) and lets go.
    static void Swipe(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (float(i) / float(steps)));
        Release(to);
    }
};
