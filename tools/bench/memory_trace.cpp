/*
 * Runs a sampler thread from construction to destruction that raises a shared pair of highs, while
 * Step on the main thread cuts those highs into named stretches. Each Step writes the highs into
 * the stretch before it, opens a new one from a fresh reading and resets the pair. Report closes
 * the last stretch, prints them all and empties the list.
 */
#include "memory_trace.hpp"

#include <fmt/format.h>
#include <malloc.h>

#include <chrono>
#include <fstream>
#include <set>

#include "engine/render/canvas_drawer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/text/font.hpp"

namespace bench {

namespace {
constexpr auto SAMPLE_EVERY = std::chrono::milliseconds(2);

/// Every mesh that the loaded scenes draw, each counted once however many draw it.
size_t MeshBytes() {
    std::set<const engine::Mesh*> meshes;
    for (engine::Scene* scene : engine::SceneManager::Loaded())
        for (int i = 0; i < scene->RootCount(); ++i)
            for (const engine::MeshRenderer* r : scene->Root(i).GetAllInChildren<engine::MeshRenderer>(true))
                if (r->mesh) meshes.insert(r->mesh.get());
    size_t bytes = 0;
    for (const engine::Mesh* m : meshes) bytes += m->BytesHeld();
    return bytes;
}

// Turns a line such as "RssAnon: 2048 kB" into 2.0 MiB, since stod skips the blanks and stops at
// the unit. Another key gives -1, which Read can tell from a true 0.
double KibLine(const std::string& line, const char* key) {
    const size_t n = std::char_traits<char>::length(key);
    return line.compare(0, n, key) == 0 ? std::stod(line.substr(n)) / 1024.0 : -1;
}
}  // namespace

// The thread reads the stop flag and the highs as soon as it starts, so sampler_ must stay the
// last member declared, built after them.
MemoryTrace::MemoryTrace() : sampler_([this] { Sample(); }) {}

MemoryTrace::~MemoryTrace() {
    // The flag comes first, because join waits for Sample to leave its loop.
    stop_ = true;
    sampler_.join();
}

MemoryTrace::Reading MemoryTrace::Read() {
    Reading r;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (const double v = KibLine(line, "RssAnon:"); v >= 0) r.anonMib = v;
        if (const double v = KibLine(line, "RssFile:"); v >= 0) r.fileMib = v;
    }
    return r;
}

void MemoryTrace::Sample() {
    while (!stop_) {
        const Reading r = Read();
        // The most of the sum is what counts; anon and file are kept from that same reading.
        if (r.anonMib + r.fileMib > mostAnon_ + mostFile_) {
            mostAnon_ = r.anonMib;
            mostFile_ = r.fileMib;
        }
        std::this_thread::sleep_for(SAMPLE_EVERY);
    }
}

void MemoryTrace::Step(const std::string& name) {
    const Reading now = Read();
    // The highs belong to the stretch that is ending, so they are stored before they are reset
    // below.
    if (const int i = current_; i >= 0) steps_[i].most = {mostAnon_, mostFile_};
    const struct mallinfo2 heap = mallinfo2();
    constexpr double MIB = 1024.0 * 1024.0;
    steps_.push_back({name, now, now, static_cast<double>(heap.uordblks + heap.hblkhd) / MIB,
                      static_cast<double>(heap.arena + heap.hblkhd) / MIB,
                      static_cast<double>(engine::Texture::BytesInUse()) / MIB, static_cast<double>(MeshBytes()) / MIB,
                      static_cast<double>(engine::CanvasDrawer::CachedBytes()) / MIB, engine::Font::GlyphPageCount()});
    mostAnon_ = now.anonMib;
    mostFile_ = now.fileMib;
    current_ = static_cast<int>(steps_.size()) - 1;
}

std::string MemoryTrace::Report() {
    // A step with no name closes the last real one; the loop stops before it, so three steps give
    // three lines.
    Step("");
    std::string out;
    for (size_t i = 0; i + 1 < steps_.size(); ++i) {
        const Stretch& s = steps_[i];
        out += fmt::format(
            "  {:<22} from {:6.1f} ({:5.1f} anon + {:5.1f} file; heap {:5.1f} used of {:5.1f}, textures {:5.1f}, "
            "meshes {:5.1f}, interface meshes {:5.1f}, glyph pages {}) to at most {:6.1f} ({:5.1f} + {:5.1f})\n",
            s.name, s.start.anonMib + s.start.fileMib, s.start.anonMib, s.start.fileMib, s.heapUsedMib, s.heapHeldMib,
            s.texturesMib, s.meshesMib, s.uiMeshesMib, s.glyphPages, s.most.anonMib + s.most.fileMib, s.most.anonMib,
            s.most.fileMib);
    }
    steps_.clear();
    current_ = -1;
    return out;
}

}  // namespace bench
