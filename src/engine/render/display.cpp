#include "engine/render/display.hpp"

#include <SDL.h>

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/render/display_sdl.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/gpu.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/text/font.hpp"

namespace engine {

namespace {
SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
GLsync lastFrame = nullptr;  // the fence after the frame shown last

// How long a frame may keep the next one waiting before the game gives up on pacing it.
constexpr GLuint64 FRAME_WAIT_NS = 1'000'000'000;

void ForgetLastFrame() {
    if (lastFrame) glDeleteSync(lastFrame);
    lastFrame = nullptr;
}

bool Fail(std::string* error, std::string text) {
    Log::Error(text);
    if (error) *error = std::move(text);
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
    return false;
}
}  // namespace

SDL_Window* DisplayWindow() {
    return window;
}

bool Display::Open(const DisplayOptions& options, std::string* error) {
    if (window) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return Fail(error, fmt::format("No display to open a window on ({}).", SDL_GetError()));
    // With no display SDL falls back to drawing off screen, and the game would run where nobody sees it.
    // That is only wanted when asked for by name, as the driver and the tests do.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
        !(asked && SDL_strcmp(asked, driver) == 0)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return Fail(error, "No display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?).");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    // Without a graphics card multisampling doubles the cost of a frame.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags);
    if (!window) return Fail(error, fmt::format("No display to open a window on ({}).", SDL_GetError()));
    context = SDL_GL_CreateContext(window);
    if (!context)
        return Fail(error, fmt::format("This computer has no OpenGL ES 3 to draw with ({}).", SDL_GetError()));
    int major = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
    if (major < 3) return Fail(error, "This computer has no OpenGL ES 3 to draw with.");
    // Wait for the screen's refresh, late frames tearing rather than stalling when the driver allows.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    gpu::NextGeneration();
    Log::Info(fmt::format("drawing with {}", reinterpret_cast<const char*>(glGetString(GL_RENDERER))));
    Input::SetScreenSize(Size());
    return true;
}

void Display::Close() {
    // Every texture, buffer and program dies with the context: forget them while it is current.
    if (context) {
        ForgetLastFrame();
        Renderer::ReleaseGpu();
        Sprites::Clear();
        Font::ReleaseAll();
    }
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Display::IsOpen() {
    return window != nullptr;
}

Vec2 Display::Size() {
    if (!window) return {0, 0};
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Display::Present() {
    if (!window) return;
    SDL_GL_SwapWindow(window);
    // A swap need not wait for the picture: a software rasteriser then queues frame after frame behind it,
    // shows each one later than the last, and goes on drawing the queue long after the window is minimised.
    // At most one frame waits to be drawn while the game works on the next.
    if (lastFrame) glClientWaitSync(lastFrame, GL_SYNC_FLUSH_COMMANDS_BIT, FRAME_WAIT_NS);
    ForgetLastFrame();
    lastFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

Image Display::ReadPixels() {
    const Vec2 size = Size();
    Image image(static_cast<int>(size.x), static_cast<int>(size.y));
    if (image.Empty()) return image;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    std::vector<uint8_t> rows(image.rgba.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const size_t stride = static_cast<size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y)  // GL reads bottom row first
        std::copy_n(rows.data() + (image.height - 1 - y) * stride, stride, image.rgba.data() + y * stride);
    return image;
}

}  // namespace engine
