#pragma once
// An offscreen window for tests that read back real pixels. It stays open across tests: opening a
// GL context costs more than most tests.
#include <gtest/gtest.h>

#include "engine/render/display.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine_fixture.hpp"

class RenderTest : public EngineTest {
public:
    static constexpr int kWidth = 320, kHeight = 180;

    void SetUp() override {
        EngineTest::SetUp();
        if (!engine::Display::IsOpen()) {
            std::string error;
            ASSERT_TRUE(engine::Display::Open({kWidth, kHeight, false, "Knickets tests"}, &error)) << error;
        }
        engine::Renderer::SetPresent(false);
        engine::Renderer::Install();
    }

protected:
    /// Draws one frame and reads it back, top row first.
    static engine::Image Draw() {
        engine::Renderer::DrawFrame();
        return engine::Display::ReadPixels();
    }

public:
    /// The pixel at x, y counted from the bottom left, like screen positions.
    static engine::Color Pixel(const engine::Image& image, int x, int y) { return image.At(x, image.height - 1 - y); }
    static bool Near(engine::Color a, engine::Color b, float tolerance = 0.04f) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
};

/// One level of a texture read back through a framebuffer, top row first like a picture.
inline engine::Image ReadLevel(const engine::Texture& texture, int level, int width, int height) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Handle(), level);
    engine::Image bottomUp(width, height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.rgba.data());
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &framebuffer);
    EXPECT_TRUE(complete) << "level " << level;
    engine::Image picture(width, height);
    const size_t stride = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.rgba.data() + (height - 1 - y) * stride, stride, picture.rgba.data() + y * stride);
    return picture;
}

/// The look's colours, for tests that look for them on screen.
namespace palette {
inline const engine::Color kPink{1.f, 0x6f / 255.f, 0xae / 255.f};
inline const engine::Color kSky{0x56 / 255.f, 0xc2 / 255.f, 1.f};
inline const engine::Color kMint{0x4f / 255.f, 0xd6 / 255.f, 0xb0 / 255.f};
inline const engine::Color kLemon{1.f, 0xd0 / 255.f, 0x4a / 255.f};
inline const engine::Color kInk{0x4a / 255.f, 0x25 / 255.f, 0x60 / 255.f};
inline const engine::Color kPaper{1.f, 0xfa / 255.f, 0xf0 / 255.f};
}  // namespace palette

namespace engine {
inline std::ostream& operator<<(std::ostream& out, const Color& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace engine
