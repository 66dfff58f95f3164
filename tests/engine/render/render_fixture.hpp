#pragma once
// An offscreen window for tests that read back real pixels. It stays open across tests: opening a
// GL context costs more than most tests.
#include <gtest/gtest.h>

#include "engine/render/display.hpp"
#include "engine/render/renderer.hpp"
#include "engine_fixture.hpp"

class RenderTest : public EngineTest {
public:
    static constexpr int kWidth = 320, kHeight = 180;

protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (!engine::Display::IsOpen()) {
            std::string error;
            ASSERT_TRUE(engine::Display::Open({kWidth, kHeight, false, "Knickets tests"}, &error)) << error;
        }
        engine::Renderer::SetPresent(false);
        engine::Renderer::Install();
    }

    /// Draws one frame and reads it back, top row first.
    static engine::Image Draw() {
        engine::Renderer::DrawFrame();
        return engine::Display::ReadPixels();
    }
    /// The pixel at x, y counted from the bottom left, like screen positions.
    static engine::Color Pixel(const engine::Image& image, int x, int y) { return image.At(x, image.height - 1 - y); }
    static bool Near(engine::Color a, engine::Color b, float tolerance = 0.04f) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
};

namespace engine {
inline std::ostream& operator<<(std::ostream& out, const Color& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace engine
