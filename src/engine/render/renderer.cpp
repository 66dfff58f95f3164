#include "engine/render/renderer.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/render/batch.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/canvas_drawer.hpp"
#include "engine/render/display.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/gpu.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/screen_occlusion.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/text/font.hpp"

namespace engine {

namespace {
struct RendererState {
    bool installed = false;
    bool present = true;
    uint64_t frame = 0;
    RenderStats last;
};
RendererState& Frames() {
    static RendererState state;
    return state;
}

/// A software rasteriser holds on to what its last frame drew from (the vertices, the pictures it sampled,
/// the commands it sorted into tiles) until it starts another. Once a place is gone that is all the gone
/// place's: a town's worth, tens of MiB, kept through the load of the next place, the moment memory peaks. A
/// cleared screen, handed over, starts that other frame; the next drawn frame covers the screen anyway.
/// A frame handed over in parts (gpu::FlushRule) leaves one such list for each part, and the rasteriser takes
/// them up again in turn: so the cleared screen is handed over more times than a frame of ours has parts
/// (the busiest, about 34 000 triangles, has five), or the parts not taken up again would keep their
/// pictures and vertices through the next load.
constexpr int LET_GO_HANDOVERS = 8;

/// The glyph pages kept from one place to the next; the town and most places fill one or two.
constexpr size_t KEPT_GLYPH_PAGES = 3;

void LetGoOfLastFrame() {
    if (!Display::IsOpen()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    for (int i = 0; i < LET_GO_HANDOVERS; ++i) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glFlush();
    }
}
}  // namespace

void Renderer::Install() {
    if (Frames().installed) return;
    Frames().installed = true;
    // Late in the layout phase, so particles follow emitters that layout and late hooks moved.
    Engine::AddSystem(
        Phase::Layout, "particles", [] { ParticleSystem::StepAll(); }, 100);
    Engine::AddSystem(Phase::Draw, "renderer", [] { DrawFrame(); });
    // A place's interface meshes hold its pictures until the next drawn frame, and a load draws none: the
    // old place's pictures would stay through the new one's load, the moment memory peaks.
    SceneManager::OnUnloaded().Add([](Scene&) {
        CanvasDrawer::ForgetGone();
        LetGoOfLastFrame();
        // Glyphs are drawn into pages as texts first need them and kept: a place with big letters (a round's
        // count, its score) would leave its pages to every place after it. Past a few, they start afresh
        // between places, and what the next place shows is drawn again.
        if (Font::GlyphPageCount() > KEPT_GLYPH_PAGES) {
            Font::ForgetGlyphs();
            CanvasDrawer::ForgetAll();
        }
    });
}

void Renderer::DrawFrame() {
    if (!Display::IsOpen()) return;
    ++Frames().frame;
    gpu::ResetCounters();
    const Vec2 size = Display::Size();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    const std::vector<Camera*> cameras = Camera::AllByDepth();
    // Where no camera clears the whole screen, paper shows rather than a stale frame.
    const bool covered = std::any_of(cameras.begin(), cameras.end(), [](const Camera* c) {
        return !c->targetTexture && c->clearFlags == Camera::Clear::SolidColor && c->rect == Rect{0, 0, 1, 1};
    });
    if (!covered) {
        glClearColor(1.f, 0.98f, 0.94f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Solid interface over the world spares the cameras the pixels it hides.
    ScreenOcclusion::Collect();
    CanvasDrawer::BeginFrame();
    for (Camera* camera : cameras) camera->Render();
    // The screen canvases leave out what lies under a solid card painted after it.
    CanvasDrawer::DrawScreenCanvases();
    ScreenOcclusion::Forget();
    CanvasDrawer::EndFrame();
    Frames().last = {gpu::DrawCalls(), gpu::Triangles()};
    if (Frames().present) Display::Present();
}

Image Renderer::Screenshot() {
    if (!Display::IsOpen()) return {};
    const bool present = Frames().present;
    Frames().present = false;
    DrawFrame();
    Frames().present = present;
    return Display::ReadPixels();
}

void Renderer::WaitForGpu() {
    glFinish();
}

void Renderer::SetFlushing(int draws, int triangles, bool afterOpaque) {
    gpu::Flushing() = {std::max(draws, 0), std::max(triangles, 0), afterOpaque};
}

void Renderer::SetPresent(bool present) {
    Frames().present = present;
}

RenderStats Renderer::LastFrame() {
    return Frames().last;
}

uint64_t Renderer::FrameNumber() {
    return Frames().frame;
}

void Renderer::ReleaseGpu() {
    Batch::Get().Forget();
    gpu::Forget();
}

}  // namespace engine
