// The window: a clear message when there is nowhere to draw, and drawing only on frames that draw.
#include "engine/render/display.hpp"

#include <cstdlib>

#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "render_fixture.hpp"

using namespace engine;

using DisplayWindow = RenderTest;

TEST_F(DisplayWindow, NoDisplayGivesAMessageAPlayerCanRead) {
    // The fixture's window has to go first, so that Open really tries the driver named below.
    Display::Close();
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // Copied into a string because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    const std::string driver = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-screen", 1);
    std::string error;
    EXPECT_FALSE(Display::Open({}, &error));
    EXPECT_FALSE(Display::IsOpen());
    EXPECT_NE(error.find("No display"), std::string::npos) << error;
    // The old driver is put back before the window is reopened. A variable that was unset and one
    // that was empty both arrive here as an empty string, and both end up unset.
    if (driver.empty()) {
        unsetenv("SDL_VIDEODRIVER");
    } else {
        setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
    }
    ASSERT_TRUE(Display::Open({kWidth, kHeight}, &error)) << error;
    EXPECT_EQ(Display::Size(), Vec2(kWidth, kHeight));
}

TEST_F(DisplayWindow, OnlyFramesThatDrawTouchThePicture) {
    Renderer::Install();  // again: still one drawing per frame
    Object& eye = Root("Camera");
    Camera& camera = eye.Add<Camera>();
    camera.backgroundColor = palette::kPink;
    Engine::RunFrame(true);
    EXPECT_TRUE(Near(Pixel(Display::ReadPixels(), 5, 5), palette::kPink));
    const uint64_t drawn = Renderer::FrameNumber();
    // A new colour without a drawn frame: if the next frame drew after all, the picture would turn
    // blue.
    camera.backgroundColor = palette::kSky;
    Engine::RunFrame(false);
    EXPECT_EQ(Renderer::FrameNumber(), drawn);
    EXPECT_TRUE(Near(Pixel(Display::ReadPixels(), 5, 5), palette::kPink));
    Engine::RunFrame(true);
    // Exactly one more, which also shows that installing the renderer a second time did not add a
    // second drawing.
    EXPECT_EQ(Renderer::FrameNumber(), drawn + 1);
    EXPECT_TRUE(Near(Pixel(Display::ReadPixels(), 5, 5), palette::kSky));
}

TEST_F(DisplayWindow, ScreenshotDrawsTheSceneEvenWhenFramesAreShown) {
    Renderer::SetPresent(true);
    Object& eye = Root("Camera");
    eye.Add<Camera>().backgroundColor = palette::kLemon;
    Engine::RunFrame(true);  // shown: the back buffer is undefined now
    const Image shot = Renderer::Screenshot();
    // Switched back before the checks, because a failing ASSERT leaves the test at once and would
    // leave presenting on.
    Renderer::SetPresent(false);
    ASSERT_EQ(shot.width, kWidth);
    EXPECT_TRUE(Near(Pixel(shot, 100, 100), palette::kLemon));
}
