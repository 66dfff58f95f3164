// knickets-bench: measures each place while it is played, drawing every frame and waiting for it.
//   knickets-bench [--json] [--all-owned] [PLACE...]
// Never a test: machines differ. layer_ms, the cost of one blended full-screen layer, makes runs on
// different machines comparable.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "driver.hpp"
#include "economy/collection/knicket_manager.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/display.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/services/master_controller.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int PLAY_FRAMES = 300;  // five seconds of play per place
constexpr int LAYER_FRAMES = 120;
constexpr int SWIPE_EVERY = 40;  // frames between the swipes that play an idle place

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double PeakMib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

struct PlaceResult {
    std::string place;
    double loadMs = 0, logicMs = 0, frameMs = 0, frameP99Ms = 0;
    int drawCalls = 0;
    double peakMib = 0;
};

double DrawMs(drive::Driver& driver) {
    driver.Step(false);
    const auto t0 = Clock::now();
    engine::Renderer::DrawFrame();
    engine::Renderer::WaitForGpu();
    return Ms(Clock::now() - t0);
}

/// The layer is switched on and off every other frame, so that both means see the same machine load.
double MeasureLayer(drive::Driver& driver) {
    engine::Object& root = engine::SceneManager::Active().CreateRoot("BenchLayer");
    auto& canvas = root.Add<engine::Canvas>();
    canvas.sortingOrder = 1 << 20;
    root.Add<engine::RectTransform>();
    engine::Object& layer = root.AddChild("Layer");
    layer.Add<engine::RectTransform>().Stretch();
    auto& image = layer.Add<engine::RawImage>();
    image.texture = engine::Texture::Create(engine::Image(64, 64, engine::Color{1, 1, 1, 1}));
    image.color = engine::Color{1, 1, 1, 0.5f};
    image.raycastTarget = false;
    double with = 0, without = 0;
    for (int i = 0; i < 2 * LAYER_FRAMES; ++i) {
        layer.SetActive(i % 2 == 0);
        (i % 2 == 0 ? with : without) += DrawMs(driver);
    }
    engine::Destroy(root);
    driver.Step(false);
    return std::max(0.0, (with - without) / LAYER_FRAMES);
}

PlaceResult MeasurePlace(drive::Driver& driver, const std::string& place) {
    PlaceResult r;
    r.place = place;
    const auto t0 = Clock::now();
    driver.Goto(place);
    r.loadMs = Ms(Clock::now() - t0);
    std::vector<double> frames;
    double logic = 0;
    int drawCalls = 0;
    for (int i = 0; i < PLAY_FRAMES; ++i) {
        // Play: a swipe across the middle now and then, as a child would.
        const int phase = i % SWIPE_EVERY;
        if (phase == 0) driver.Down(0, 400, 400);
        if (phase > 0 && phase < 10) driver.Move(0, 400 + phase * 40, 400);
        if (phase == 10) driver.Up(0, 800, 400);
        const auto a = Clock::now();
        driver.Step(false);
        const auto b = Clock::now();
        engine::Renderer::DrawFrame();
        engine::Renderer::WaitForGpu();
        const auto c = Clock::now();
        logic += Ms(b - a);
        frames.push_back(Ms(c - a));
        drawCalls += engine::Renderer::LastFrame().drawCalls;
    }
    r.logicMs = logic / PLAY_FRAMES;
    r.frameMs = std::accumulate(frames.begin(), frames.end(), 0.0) / PLAY_FRAMES;
    std::sort(frames.begin(), frames.end());
    r.frameP99Ms = frames[static_cast<size_t>(PLAY_FRAMES * 0.99)];
    r.drawCalls = drawCalls / PLAY_FRAMES;
    r.peakMib = PeakMib();
    return r;
}

/// An advanced save: one copy of every figure of the catalogue, as a child who has found them all.
void OwnEveryFigure(drive::Driver& driver) {
    for (int tries = 0; !knickets::MasterController::Instance(); ++tries) {
        if (tries > 600) throw std::runtime_error("the game did not finish starting");
        driver.Wait(0.1f);
    }
    knickets::KnicketManager& figures = knickets::MasterController::Instance()->GetKnicketManager();
    for (const knickets::Knicket& k : figures.GetKnickets())
        if (figures.GetUnlockCountForKnicket(k) == 0) figures.AddUnlockToKnicket(k);
    figures.SaveOwnedKnickets();
}

}  // namespace

int main(int argc, char** argv) {
    bool json = false;
    bool allOwned = false;
    std::vector<std::string> places;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--json") {
            json = true;
        } else if (a == "--all-owned") {
            allOwned = true;
        } else if (a == "--help" || a == "-h") {
            std::puts("Usage: knickets-bench [--json] [--all-owned] [PLACE...]");
            return 0;
        } else if (a.rfind("--", 0) == 0) {
            std::fprintf(stderr, "knickets-bench: unknown option '%s'\n", a.c_str());
            return 2;
        } else {
            places.push_back(a);
        }
    }
    try {
        // A player past the terms and the tutorial, so that every place can be entered at once.
        drive::Launch launch;
        launch.skipTutorial = true;
        drive::Driver driver(launch);
        driver.Start();
        if (allOwned) OwnEveryFigure(driver);
        if (places.empty()) places = engine::SceneManager::Registered();
        const double layerMs = MeasureLayer(driver);
        std::vector<PlaceResult> results;
        for (const auto& place : places) results.push_back(MeasurePlace(driver, place));
        if (json) {
            nlohmann::ordered_json out;
            out["layer_ms"] = layerMs;
            out["places"] = nlohmann::ordered_json::array();
            for (const auto& r : results)
                out["places"].push_back({{"place", r.place},
                                         {"load_ms", r.loadMs},
                                         {"logic_ms", r.logicMs},
                                         {"frame_ms", r.frameMs},
                                         {"frame_p99_ms", r.frameP99Ms},
                                         {"draw_calls", r.drawCalls},
                                         {"peak_mib", r.peakMib}});
            std::puts(out.dump().c_str());
        } else {
            std::printf("layer_ms %.2f\n%-24s %8s %8s %8s %8s %6s %8s\n", layerMs, "place", "load_ms", "logic_ms",
                        "frame_ms", "p99_ms", "draws", "peak_mib");
            for (const auto& r : results)
                std::printf("%-24s %8.1f %8.2f %8.2f %8.2f %6d %8.1f\n", r.place.c_str(), r.loadMs, r.logicMs,
                            r.frameMs, r.frameP99Ms, r.drawCalls, r.peakMib);
        }
        return driver.Faults() > 0 ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "knickets-bench: %s\n", e.what());
        return 1;
    }
}
