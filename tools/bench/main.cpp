// knickets-bench: measures each place while it is played, drawing every frame and waiting for it.
//   knickets-bench [--json] [--all-owned] [--no-window] [--gl-window] [--shots DIR] [--memory-trace] [--slow]
//                  [--flush-draws N] [--flush-triangles N] [--flush-after-opaque] [PLACE...]
// Never a test: machines differ. layer_ms, the cost of one blended full-screen layer, makes runs on
// different machines comparable, and each figure is set against its bar in those units. Besides every
// place (and the store, a panel over the town, and a speech bubble over it, its speaker's live view also timed
// alone, and the sticker editor's lists as a child fills and drags them, and the book's pages turned forward
// and back, its page scrolled and its opening, each timed apart), it
// launches the game in its real window loop: the first picture against a bare window, the frame rate and the sleep
// between frames, and a minimised window. max_ms over 1/60 s is a dropped frame, cpu_ms is the CPU time of a frame
// over every thread and main_ms that of the thread that runs the game and hands the drawing over. peak_mib is the most
// resident from the moment the place before it is gone (or from the start, when nothing goes) to the end of its play.
// A place named with "Dragged" after it (MainStreetDragged) is played by a finger that keeps dragging it. --gl-window
// only opens that bare window, once; --shots keeps a picture of each place as its play ends; --memory-trace says on
// standard error where each place's memory went, step by step from the moment the change began, and which pictures
// it holds; --slow lists every dropped frame and the heaviest, with its logic and drawing apart (the book's turning,
// scrolling, opening and the frames on its way in each apart) and, in the sticker editor, what the child was doing.
// The --flush options say when the drawing is handed to the rasteriser on the way through each frame, in place
// of the game's own rule (--flush-triangles 0 alone: only at the frame's end).
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "book_pages.hpp"
#include "driver.hpp"
#include "economy/book/my_collection_panel.hpp"
#include "economy/collection/knicket_manager.hpp"
#include "economy/store/iap_panel.hpp"
#include "editor_lists.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/picture_load.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/display.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/render_view/renderer_character.hpp"
#include "framework/services/master_controller.hpp"
#include "memory_trace.hpp"
#include "progression/tutorial/speech_bubble_panel.hpp"
#include "window_check.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int PLAY_FRAMES = 300;         // five seconds of play per place
constexpr int EDITOR_PLAY_FRAMES = 600;  // each of the sticker editor's four lists once
// The yardstick: LAYER_PAIRS frames with a stack of LAYER_STACK full-screen layers, each against one without.
constexpr int LAYER_STACK = 32;
constexpr int LAYER_PAIRS = 61;
constexpr int LAYER_WARM_FRAMES = 4;
constexpr const char* LAYER_PLACE = "Pipwick";
constexpr int SWIPE_EVERY = 40;         // frames between the swipes that play an idle place
constexpr const char* STORE = "Store";  // the in-app store: a panel over the town, not a scene
// A speech bubble over the town, its speaker drawn live beside the words; played without swipes, which
// would move the words on.
constexpr const char* BUBBLE = "SpeechBubble";
constexpr const char* BUBBLE_TERM = "HushletsStreet/WelcomeBody";
constexpr int BUBBLE_SHOW_FRAMES = 60;
constexpr int VIEW_DRAWINGS = 120;
// A place followed by this is played by a finger that keeps dragging it to and fro, letting go to fling it now
// and then: the frames a child sees while moving along a street or over the town.
constexpr const char* DRAGGED = "Dragged";
constexpr int DRAG_LEG_FRAMES = 50;  // one way, then back
constexpr int DRAG_STEP_PX = 9;      // a steady finger: 540 px a second
constexpr int DRAG_LETGO_EVERY = 4;  // legs; the fourth ends in a fling
constexpr int DRAG_Y = 420;
constexpr int STORE_SHOW_FRAMES = 120;
constexpr int BOOK_OPEN_FRAMES = 60;  // the curtain going and the first pictures arriving
// The bars, in layer_ms (frames, logic, loads) or as they stand.
constexpr double FRAME_BAR = 8, FRAME_P99_BAR = 16, LOGIC_BAR = 1, LOAD_BAR = 150;
constexpr double FIRST_PICTURE_BAR = 1.5;  // times the bare window
constexpr double PEAK_BAR_MIB = 200;
constexpr double FRAME_BUDGET_MS = 1000.0 / 60;  // the longest frame that drops none
constexpr double FPS_BAR = 59;                   // of 60, allowing for the odd late frame
constexpr int FIRST_FRAMES = 30;                 // a place's first frames, apart in the memory trace

std::unique_ptr<bench::MemoryTrace> memoryTrace;  // with --memory-trace only

void TraceStep(const std::string& name) {
    if (memoryTrace) memoryTrace->Step(name);
}

/// CPU time of the whole process, every thread: the software rasteriser's too. Less shaken by a busy machine
/// than the wall clock.
double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

/// CPU time of this thread alone: the game's logic, and the rasteriser's vertex work and setup, which run
/// on the thread that draws; its pixels are shaded on threads of its own.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

/// Resets the peak resident memory to what is resident now, so that each place has its own peak.
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A place's peak starts again once the place before it is gone: while it is still there, what is resident
// is that place's own, already counted in its peak.
bool peakFromUnload = false;

void ResetPeakOnceLeft() {
    if (!peakFromUnload) return;
    peakFromUnload = false;
    // The scene manager trims the heap right after telling of the unload; trimmed first, the reset starts
    // from what the new place finds.
    malloc_trim(0);
    ResetPeak();
}

double PeakMib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

struct PlaceResult {
    std::string place;
    double loadMs = 0, logicMs = 0, frameMs = 0, frameP99Ms = 0, frameMaxMs = 0, cpuMs = 0, mainMs = 0;
    int drawCalls = 0, triangles = 0;
    double peakMib = 0;
    // The book only: its pages turned forward and back, apart from its scrolling.
    int pageTurns = -1;  // the turns that took, of 2 x BookPages::TURNS
    double turnFrameMs = 0, turnMaxMs = 0, turnLogicMaxMs = 0;
    double scrollFrameMs = 0, scrollMaxMs = 0, scrollLogicMaxMs = 0;
    double openMaxMs = 0, openLogicMaxMs = 0;  // the first frames once the book is there
    // The speech bubble only: its speaker's live view drawn alone, each drawing waited for.
    int viewPixels = -1;  // across, as the camera draws it; 0 when no view was being drawn
    double viewMs = 0, viewCpuMs = 0;
};

/// One frame's times for --slow: wall clock, and processor time (of the thread that runs the game, and of all).
struct SlowFrameTimes {
    double logicMs = 0, frameMs = 0, mainCpuMs = 0, cpuMs = 0;
};
constexpr size_t SLOW_FRAMES_LISTED = 40;  // a busy machine drops many
constexpr size_t HEAVIEST_FRAMES = 12;  // listed by the game thread's processor time, which a busy machine shakes less

/// Every frame of a place's play over the budget, in the order played, then the heaviest by processor time.
void PrintSlowFrames(const std::string& place, const std::vector<SlowFrameTimes>& times,
                     const bench::EditorLists* editor) {
    auto print = [&](const char* why, size_t i) {
        const SlowFrameTimes& t = times[i];
        std::fprintf(stderr, "%s %s frame %zu: %.1f ms, logic %.1f, drawing %.1f; cpu %.1f, main thread %.1f%s%s\n",
                     place.c_str(), why, i, t.frameMs, t.logicMs, t.frameMs - t.logicMs, t.cpuMs, t.mainCpuMs,
                     editor ? ": " : "", editor ? editor->Doing(static_cast<int>(i)).c_str() : "");
    };
    size_t slow = 0;
    for (size_t i = 0; i < times.size(); ++i)
        if (times[i].frameMs > FRAME_BUDGET_MS && ++slow <= SLOW_FRAMES_LISTED) print("slow", i);
    if (slow > SLOW_FRAMES_LISTED)
        std::fprintf(stderr, "%s: %zu more slow frames\n", place.c_str(), slow - SLOW_FRAMES_LISTED);
    std::vector<size_t> order(times.size());
    std::iota(order.begin(), order.end(), size_t{0});
    const size_t n = std::min(HEAVIEST_FRAMES, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(n), order.end(),
                      [&](size_t a, size_t b) { return times[a].mainCpuMs > times[b].mainCpuMs; });
    for (size_t k = 0; k < n; ++k) print("heavy", order[k]);
}

/// One frame of play, stepped and drawn and waited for.
SlowFrameTimes PlayFrame(drive::Driver& driver) {
    const double cpuA = CpuMs(), mainA = ThreadCpuMs();
    const auto a = Clock::now();
    driver.Step(false);
    const auto b = Clock::now();
    engine::Renderer::DrawFrame();
    engine::Renderer::WaitForGpu();
    return {Ms(b - a), Ms(Clock::now() - a), ThreadCpuMs() - mainA, CpuMs() - cpuA};
}

int BookPage() {
    const auto* book = engine::FindObjectOfType<knickets::MyCollectionPanel>();
    return book ? book->PageIndex() : -1;
}

/// Pages through the book and back as a child would, timing each frame.
void TurnPages(drive::Driver& driver, PlaceResult& r, bool slow) {
    bench::BookPages pages(driver);
    double total = 0;
    int turns = 0, page = BookPage();
    std::vector<SlowFrameTimes> times;
    for (int i = 0; i < bench::BookPages::FRAMES; ++i) {
        pages.Play(i);
        const SlowFrameTimes t = PlayFrame(driver);
        times.push_back(t);
        total += t.frameMs;
        r.turnMaxMs = std::max(r.turnMaxMs, t.frameMs);
        r.turnLogicMaxMs = std::max(r.turnLogicMaxMs, t.logicMs);
        if (const int now = BookPage(); now != page) {
            ++turns;
            page = now;
        }
    }
    r.pageTurns = turns;
    r.turnFrameMs = total / bench::BookPages::FRAMES;
    if (slow) PrintSlowFrames(r.place + " turning", times, nullptr);
}

/// Scrolls the shown page up and back down as a child would, timing each frame.
void ScrollBook(drive::Driver& driver, PlaceResult& r, bool slow) {
    bench::BookScroll scroll(driver);
    double total = 0;
    std::vector<SlowFrameTimes> times;
    for (int i = 0; i < bench::BookScroll::FRAMES; ++i) {
        scroll.Play(i);
        const SlowFrameTimes t = PlayFrame(driver);
        times.push_back(t);
        total += t.frameMs;
        r.scrollMaxMs = std::max(r.scrollMaxMs, t.frameMs);
        r.scrollLogicMaxMs = std::max(r.scrollLogicMaxMs, t.logicMs);
    }
    r.scrollFrameMs = total / bench::BookScroll::FRAMES;
    if (slow) PrintSlowFrames(r.place + " scrolling", times, nullptr);
}

/// Opens the book again from the town and times its first frames, from the one in which it is there. With
/// --slow the frames on the way in, behind the curtain, are listed too.
void OpenBook(drive::Driver& driver, PlaceResult& r, bool slow) {
    driver.Goto("Pipwick");
    knickets::MasterController::Instance()->LoadMyCollection(knickets::Scenes::MyCollection);
    std::vector<SlowFrameTimes> arriving;
    for (int frame = 0; !engine::FindObjectOfType<knickets::MyCollectionPanel>(); ++frame) {
        if (frame > 60 * 60) throw std::runtime_error("the book did not open within a minute");
        arriving.push_back(PlayFrame(driver));
    }
    std::vector<SlowFrameTimes> times;
    for (int i = 0; i < BOOK_OPEN_FRAMES; ++i) {
        const SlowFrameTimes t = PlayFrame(driver);
        times.push_back(t);
        r.openMaxMs = std::max(r.openMaxMs, t.frameMs);
        r.openLogicMaxMs = std::max(r.openLogicMaxMs, t.logicMs);
    }
    if (slow) {
        PrintSlowFrames(r.place + " arriving", arriving, nullptr);
        PrintSlowFrames(r.place + " opening", times, nullptr);
    }
}

double DrawMs(drive::Driver& driver) {
    driver.Step(false);
    const auto t0 = Clock::now();
    engine::Renderer::DrawFrame();
    engine::Renderer::WaitForGpu();
    return Ms(Clock::now() - t0);
}

/// One layer costs less than the noise of a frame, so a frame draws a stack of them, and the time is the
/// difference from the same frame without the stack, divided by its height. Frames with and without take
/// turns, so that both see the same machine load, and the median of the pairs drops the odd late one.
double MeasureLayer(drive::Driver& driver) {
    // In a place that has settled: a change of scene would take the stack with it.
    driver.Goto(LAYER_PLACE);
    engine::Object& root = engine::SceneManager::Active().CreateRoot("BenchLayer");
    auto& canvas = root.Add<engine::Canvas>();
    canvas.sortingOrder = 1 << 20;
    root.Add<engine::RectTransform>();
    engine::Object& stack = root.AddChild("Layers");
    stack.Add<engine::RectTransform>().Stretch();
    const auto texture = engine::Texture::Create(engine::Image(64, 64, engine::Color{1, 1, 1, 1}));
    for (int i = 0; i < LAYER_STACK; ++i) {
        engine::Object& layer = stack.AddChild("Layer");
        layer.Add<engine::RectTransform>().Stretch();
        auto& image = layer.Add<engine::RawImage>();
        image.texture = texture;
        image.color = engine::Color{1, 1, 1, 0.5f};
        image.raycastTarget = false;
    }
    for (int i = 0; i < LAYER_WARM_FRAMES; ++i) DrawMs(driver);
    std::vector<double> perLayer;
    for (int i = 0; i < LAYER_PAIRS; ++i) {
        stack.SetActive(true);
        const double with = DrawMs(driver);
        const int trianglesWith = engine::Renderer::LastFrame().triangles;
        stack.SetActive(false);
        const double without = DrawMs(driver);
        if (trianglesWith - engine::Renderer::LastFrame().triangles < 2 * LAYER_STACK)
            throw std::runtime_error("the layers for the yardstick were not drawn");
        perLayer.push_back((with - without) / LAYER_STACK);
    }
    engine::Destroy(root);
    driver.Step(false);
    std::nth_element(perLayer.begin(), perLayer.begin() + LAYER_PAIRS / 2, perLayer.end());
    return std::max(0.0, perLayer[LAYER_PAIRS / 2]);
}

/// The cameras that draw into pictures (the speaker's view), alone: each drawing of them all waited for, by the
/// wall clock and by the processor time of every thread.
void TimeViews(PlaceResult& r) {
    std::vector<engine::Camera*> views;
    for (engine::Camera* c : engine::Camera::AllByDepth())
        if (c->targetTexture) views.push_back(c);
    r.viewPixels = views.empty() ? 0 : static_cast<int>(views.front()->PixelRect().width);
    if (views.empty()) return;
    engine::Renderer::WaitForGpu();
    const double cpu0 = CpuMs();
    const auto t0 = Clock::now();
    for (int i = 0; i < VIEW_DRAWINGS; ++i) {
        for (engine::Camera* c : views) c->Render();
        engine::Renderer::WaitForGpu();
    }
    r.viewMs = Ms(Clock::now() - t0) / VIEW_DRAWINGS;
    r.viewCpuMs = (CpuMs() - cpu0) / VIEW_DRAWINGS;
}

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

/// The finger of a dragged place in frame i: to and fro across the middle of the screen, lifted at the end of
/// every few legs while still moving, so that the place flies on, and put down again at the next leg.
void DragFrame(drive::Driver& driver, int i) {
    const int leg = i / DRAG_LEG_FRAMES, step = i % DRAG_LEG_FRAMES;
    const int way = leg % 2 ? 1 : -1;
    const int x = 640 - way * DRAG_STEP_PX * DRAG_LEG_FRAMES / 2 + way * DRAG_STEP_PX * step;
    const int round = leg % DRAG_LETGO_EVERY;
    if (step == 0 && round == 0) {
        driver.Down(0, x, DRAG_Y);
    } else if (step == DRAG_LEG_FRAMES - 1 && round == DRAG_LETGO_EVERY - 1) {
        driver.Up(0, x, DRAG_Y);
    } else {
        driver.Move(0, x, DRAG_Y);
    }
}

/// `shot`, when not empty, is where the picture of the place is kept as its play ends.
PlaceResult MeasurePlace(drive::Driver& driver, const std::string& name, bool slow, const std::string& shot) {
    PlaceResult r;
    r.place = name;
    const bool dragged = EndsWith(name, DRAGGED);
    const std::string place = dragged ? name.substr(0, name.size() - std::string(DRAGGED).size()) : name;
    ResetPeak();
    peakFromUnload = true;
    TraceStep("leave the old place");
    const auto t0 = Clock::now();
    bench::EditorLists editor(driver);
    int playFrames = PLAY_FRAMES;
    if (place == STORE) {
        driver.Goto("Pipwick");
        const auto opened = Clock::now();
        knickets::IAPPanel::Open<knickets::IAPGemSubPanel>();
        driver.Wait(STORE_SHOW_FRAMES / 60.f);
        r.loadMs = Ms(Clock::now() - opened);
    } else if (place == BUBBLE) {
        driver.Goto("Pipwick");
        const auto opened = Clock::now();
        knickets::SpeechBubblePanel* bubble =
            knickets::PanelManager::Instance()
                ? knickets::PanelManager::Instance()->GetPanel<knickets::SpeechBubblePanel>()
                : nullptr;
        if (!bubble) throw std::runtime_error("the town has no speech bubble");
        bubble->ShowSingleMessage(BUBBLE_TERM, knickets::RendererCharacter::Sucrette, nullptr);
        driver.Wait(BUBBLE_SHOW_FRAMES / 60.f);
        r.loadMs = Ms(Clock::now() - opened);
    } else if (place == bench::STICKER_EDITOR) {
        editor.Open();
        r.loadMs = Ms(Clock::now() - t0);
        playFrames = EDITOR_PLAY_FRAMES;
    } else {
        driver.Goto(place);
        r.loadMs = Ms(Clock::now() - t0);
    }
    std::vector<double> frames;
    std::vector<SlowFrameTimes> times;
    double logic = 0;
    int drawCalls = 0, triangles = 0;
    const double cpu0 = CpuMs(), main0 = ThreadCpuMs();
    peakFromUnload = false;
    TraceStep("first frames");
    for (int i = 0; i < playFrames; ++i) {
        if (i == FIRST_FRAMES) TraceStep("play");
        if (place == bench::STICKER_EDITOR) {
            editor.Play(i);
        } else if (dragged) {
            DragFrame(driver, i);
        } else if (place != BUBBLE) {
            // Play: a swipe across the middle now and then, as a child would.
            const int phase = i % SWIPE_EVERY;
            if (phase == 0) driver.Down(0, 400, 400);
            if (phase > 0 && phase < 10) driver.Move(0, 400 + phase * 40, 400);
            if (phase == 10) driver.Up(0, 800, 400);
        }
        const double cpuA = CpuMs(), mainA = ThreadCpuMs();
        const auto a = Clock::now();
        driver.Step(false);
        const auto b = Clock::now();
        engine::Renderer::DrawFrame();
        engine::Renderer::WaitForGpu();
        const auto c = Clock::now();
        logic += Ms(b - a);
        frames.push_back(Ms(c - a));
        if (slow) times.push_back({Ms(b - a), Ms(c - a), ThreadCpuMs() - mainA, CpuMs() - cpuA});
        drawCalls += engine::Renderer::LastFrame().drawCalls;
        triangles += engine::Renderer::LastFrame().triangles;
    }
    if (slow) PrintSlowFrames(name, times, place == bench::STICKER_EDITOR ? &editor : nullptr);
    r.cpuMs = (CpuMs() - cpu0) / playFrames;
    r.mainMs = (ThreadCpuMs() - main0) / playFrames;
    r.logicMs = logic / playFrames;
    r.frameMs = std::accumulate(frames.begin(), frames.end(), 0.0) / playFrames;
    std::sort(frames.begin(), frames.end());
    r.frameP99Ms = frames[static_cast<size_t>(playFrames * 0.99)];
    r.frameMaxMs = frames.back();
    r.drawCalls = drawCalls / playFrames;
    r.triangles = triangles / playFrames;
    if (place == BUBBLE) {
        // Its picture is taken while it still shows: it goes once measured.
        if (!shot.empty()) driver.Shot(shot);
        TimeViews(r);
        // Moved on, as a tap would: the bubble pauses the game, and would stay over the next place.
        if (knickets::PanelManager* panels = knickets::PanelManager::Instance())
            if (auto* bubble = panels->GetPanel<knickets::SpeechBubblePanel>()) bubble->Close();
        driver.Wait(BUBBLE_SHOW_FRAMES / 60.f);
    }
    if (place == bench::BOOK) {
        TurnPages(driver, r, slow);
        ScrollBook(driver, r, slow);
        OpenBook(driver, r, slow);
    }
    r.peakMib = PeakMib();
    if (memoryTrace) {
        std::fprintf(stderr, "%s, peak %.1f MiB:\n%s", name.c_str(), r.peakMib, memoryTrace->Report().c_str());
        std::map<std::string, double> kiB;  // by folder
        for (const std::string& file : engine::Sprites::HeldPictures())
            if (const engine::SpriteRef s = engine::Sprites::Find(file))
                kiB[file.substr(0, file.find_last_of('/'))] += s->texture->Width() * s->texture->Height() * 4 / 1024.0;
        for (const auto& [folder, k] : kiB) std::fprintf(stderr, "  pictures in %s: %.0f KiB\n", folder.c_str(), k);
    }
    if (!shot.empty() && place != BUBBLE) driver.Shot(shot);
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

const char* Bar(double value, double bar) {
    return value <= bar ? "ok" : "OVER";
}

int main(int argc, char** argv) {
    bool json = false;
    bool allOwned = false;
    bool window = true;
    bool slow = false;
    bool flushGiven = false;  // without a --flush option, the drawing is flushed as in the game
    int flushDraws = 0, flushTriangles = 0;
    bool flushAfterOpaque = false;
    std::string shots;  // a folder for a picture of each place at the end of its play
    std::vector<std::string> places;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--json") {
            json = true;
        } else if (a == "--all-owned") {
            allOwned = true;
        } else if (a == "--shots" && i + 1 < argc) {
            shots = argv[++i];
        } else if (a == "--memory-trace") {
            memoryTrace = std::make_unique<bench::MemoryTrace>();
        } else if (a == "--slow") {
            slow = true;
        } else if (a == "--flush-draws" && i + 1 < argc) {
            flushDraws = std::atoi(argv[++i]);
            flushGiven = true;
        } else if (a == "--flush-triangles" && i + 1 < argc) {
            flushTriangles = std::atoi(argv[++i]);
            flushGiven = true;
        } else if (a == "--flush-after-opaque") {
            flushAfterOpaque = true;
            flushGiven = true;
        } else if (a == "--no-window") {
            window = false;
        } else if (a == "--gl-window") {
            return bench::OpenBareWindow();
        } else if (a == "--help" || a == "-h") {
            std::puts(
                "Usage: knickets-bench [--json] [--all-owned] [--no-window] [--gl-window] [--shots DIR] "
                "[--memory-trace] [--slow] [--flush-draws N] [--flush-triangles N] [--flush-after-opaque] "
                "[PLACE...]");
            return 0;
        } else if (a.rfind("--", 0) == 0) {
            std::fprintf(stderr, "knickets-bench: unknown option '%s'\n", a.c_str());
            return 2;
        } else {
            places.push_back(a);
        }
    }
    if (!shots.empty()) {
        // Made now, so that a folder that cannot be made is said before minutes of measuring.
        std::error_code error;
        std::filesystem::create_directories(shots, error);
        if (error) {
            std::fprintf(stderr, "knickets-bench: cannot make '%s': %s\n", shots.c_str(), error.message().c_str());
            return 2;
        }
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    try {
        // First, before this process opens a display of its own: launches in the real window loop.
        if (flushGiven) engine::Renderer::SetFlushing(flushDraws, flushTriangles, flushAfterOpaque);
        bench::WindowFigures w;
        if (window) w = bench::MeasureWindow();
        // A player past the terms and the tutorial, so that every place can be entered at once.
        drive::Launch launch;
        launch.skipTutorial = true;
        drive::Driver driver(launch);
        driver.Start();
        // Pictures arrive when the worker has them, as in the game: a bench run need not repeat exactly.
        engine::PictureLoad::SetFrameLocked(false);
        if (allOwned) OwnEveryFigure(driver);
        engine::SceneManager::OnUnloaded().Add([](engine::Scene& s) {
            ResetPeakOnceLeft();
            TraceStep("build after " + s.Name());
            if (!memoryTrace) return;
            std::string held;
            for (const std::string& file : engine::Sprites::HeldPictures()) held += " " + file;
            std::fprintf(stderr, "  pictures held after %s:%s\n", s.Name().c_str(), held.c_str());
        });
        engine::SceneManager::OnLoaded().Add([](engine::Scene& s) { TraceStep("settle " + s.Name()); });
        if (places.empty()) {
            places = drive::Driver::Places();
            places.emplace_back(STORE);
            places.emplace_back(BUBBLE);
            places.emplace_back(bench::STICKER_EDITOR);
            places.emplace_back(std::string("MainStreet") + DRAGGED);
            places.emplace_back(std::string("Pipwick") + DRAGGED);
        }
        const double layerMs = MeasureLayer(driver);
        std::vector<PlaceResult> results;
        for (const auto& place : places) {
            results.push_back(MeasurePlace(driver, place, slow, shots.empty() ? "" : shots + "/" + place + ".png"));
        }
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
                                         {"frame_max_ms", r.frameMaxMs},
                                         {"cpu_ms", r.cpuMs},
                                         {"main_ms", r.mainMs},
                                         {"draw_calls", r.drawCalls},
                                         {"triangles", r.triangles},
                                         {"peak_mib", r.peakMib}});
            for (size_t i = 0; i < results.size(); ++i)
                if (const PlaceResult& r = results[i]; r.pageTurns >= 0) {
                    out["places"][i]["page_turns"] = r.pageTurns;
                    out["places"][i]["turn_frame_ms"] = r.turnFrameMs;
                    out["places"][i]["turn_max_ms"] = r.turnMaxMs;
                    out["places"][i]["turn_logic_max_ms"] = r.turnLogicMaxMs;
                    out["places"][i]["scroll_frame_ms"] = r.scrollFrameMs;
                    out["places"][i]["scroll_max_ms"] = r.scrollMaxMs;
                    out["places"][i]["scroll_logic_max_ms"] = r.scrollLogicMaxMs;
                    out["places"][i]["open_max_ms"] = r.openMaxMs;
                    out["places"][i]["open_logic_max_ms"] = r.openLogicMaxMs;
                }
            for (size_t i = 0; i < results.size(); ++i)
                if (const PlaceResult& r = results[i]; r.viewPixels >= 0) {
                    out["places"][i]["view_pixels"] = r.viewPixels;
                    out["places"][i]["view_ms"] = r.viewMs;
                    out["places"][i]["view_cpu_ms"] = r.viewCpuMs;
                }
            if (window)
                out["window"] = {{"bare_window_ms", w.bareWindowMs},
                                 {"first_picture_ms", w.firstPictureMs},
                                 {"fps", w.fps},
                                 {"cpu_share", w.cpuShare},
                                 {"minimised_fps", w.minimisedFps},
                                 {"minimised_cpu_share", w.minimisedCpuShare}};
            std::puts(out.dump().c_str());
        } else {
            std::printf("layer_ms %.2f: bars frame %.1f, p99 %.1f, logic %.2f, load %.0f ms; peak %.0f MiB\n", layerMs,
                        FRAME_BAR * layerMs, FRAME_P99_BAR * layerMs, LOGIC_BAR * layerMs, LOAD_BAR * layerMs,
                        PEAK_BAR_MIB);
            std::printf("%-18s %8s     %8s     %8s     %8s     %8s     %7s %7s %6s %7s %8s\n", "place", "load_ms",
                        "logic_ms", "frame_ms", "p99_ms", "max_ms", "cpu_ms", "main_ms", "draws", "tris", "peak_mib");
            for (const auto& r : results)
                std::printf("%-18s %8.1f%-4s %8.2f%-4s %8.2f%-4s %8.2f%-4s %8.2f%-4s %7.1f %7.1f %6d %7d %8.1f%-4s\n",
                            r.place.c_str(), r.loadMs, Bar(r.loadMs, LOAD_BAR * layerMs), r.logicMs,
                            Bar(r.logicMs, LOGIC_BAR * layerMs), r.frameMs, Bar(r.frameMs, FRAME_BAR * layerMs),
                            r.frameP99Ms, Bar(r.frameP99Ms, FRAME_P99_BAR * layerMs), r.frameMaxMs,
                            Bar(r.frameMaxMs, FRAME_BUDGET_MS), r.cpuMs, r.mainMs, r.drawCalls, r.triangles, r.peakMib,
                            Bar(r.peakMib, PEAK_BAR_MIB));
            for (const auto& r : results)
                if (r.pageTurns >= 0)
                    std::printf("%s page turns: %d of %d, frame %.2f ms, slowest %.2f ms (%s), logic at most %.2f ms\n",
                                r.place.c_str(), r.pageTurns, 2 * bench::BookPages::TURNS, r.turnFrameMs, r.turnMaxMs,
                                Bar(r.turnMaxMs, FRAME_BUDGET_MS), r.turnLogicMaxMs);
            for (const auto& r : results)
                if (r.pageTurns >= 0) {
                    std::printf("%s scrolling: frame %.2f ms, slowest %.2f ms (%s), logic at most %.2f ms\n",
                                r.place.c_str(), r.scrollFrameMs, r.scrollMaxMs, Bar(r.scrollMaxMs, FRAME_BUDGET_MS),
                                r.scrollLogicMaxMs);
                    std::printf("%s opening: slowest of the first %d frames %.2f ms (%s), logic at most %.2f ms\n",
                                r.place.c_str(), BOOK_OPEN_FRAMES, r.openMaxMs, Bar(r.openMaxMs, FRAME_BUDGET_MS),
                                r.openLogicMaxMs);
                }
            for (const auto& r : results)
                if (r.viewPixels >= 0)
                    std::printf("%s speaker's view alone: %d px across, %.2f ms, cpu %.2f ms a drawing\n",
                                r.place.c_str(), r.viewPixels, r.viewMs, r.viewCpuMs);
            if (window) {
                std::printf("first picture %.0f ms against a bare window's %.0f ms: %s\n", w.firstPictureMs,
                            w.bareWindowMs, Bar(w.firstPictureMs, FIRST_PICTURE_BAR * w.bareWindowMs));
                std::printf("in the window %.1f frames a second (%s), %.0f%% of a core\n", w.fps, Bar(-w.fps, -FPS_BAR),
                            100 * w.cpuShare);
                std::printf("minimised %.1f frames drawn a second (%s), %.0f%% of a core\n", w.minimisedFps,
                            Bar(w.minimisedFps, 0), 100 * w.minimisedCpuShare);
            }
        }
        return driver.Faults() > 0 ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "knickets-bench: %s\n", e.what());
        return 1;
    }
}
