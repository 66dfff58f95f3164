/*
 * Runs the game one scripted frame at a time and acts on it as a player would. The methods feed
 * fingers, keys, tilt, sleep and clock changes to the engine and move time on through Frames;
 * LookNow takes a snapshot of what shows and what can be tapped, which Tap, Until and Monkey
 * choose from. Run turns one line of text into such a call and the outcome into one line of JSON.
 * Preferences are queued before Start and written to the save before the game is made; afterwards
 * RequireStarted guards the play commands, and their failures are thrown as DriveError.
 */
#include "driver.hpp"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/game.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/device/gallery.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/display.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/core/scenes.hpp"
#include "framework/core/type_name.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "framework/round/game_controller.hpp"
#include "framework/services/master_controller.hpp"
#include "scenery/places/start_scene.hpp"

namespace drive {

using nlohmann::ordered_json;

namespace {
constexpr int FRAMES_PER_SECOND = 60;
constexpr float MAX_UNTIL_SECONDS = 600;
// The wild child's habits: how many of a hundred moves aim at something tappable, the longest pause
// between moves (frames), how long the phone may lie asleep (s), and the frames of a pinch.
constexpr int MONKEY_TARGET_TAPS = 40;
constexpr int MONKEY_MAX_IDLE_FRAMES = 30;
constexpr int MONKEY_MAX_AWAY_SECONDS = 4 * 3600;
constexpr int MONKEY_PINCH_STEPS = 12;

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

int ToInt(const std::string& s, const char* what) {
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "12px" leaves end at the 'p' and is
    // refused. An empty string leaves end at the terminator, just as a good number does, and so
    // needs its own test.
    if (s.empty() || *end) throw DriveError(std::string(what) + " must be a whole number, not '" + s + "'");
    return static_cast<int>(v);
}

float ToFloat(const std::string& s, const char* what) {
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    if (s.empty() || *end) throw DriveError(std::string(what) + " must be a number, not '" + s + "'");
    return v;
}

/// Where the middle of an interface element is on the screen, in pixels from the bottom left.
std::optional<engine::Vec2> ScreenCentre(const engine::RectTransform& rect) {
    const engine::Canvas* canvas = rect.Host().GetInParent<engine::Canvas>();
    if (!canvas) return std::nullopt;
    const engine::Vec3 world = rect.Xform().TransformPoint(engine::Vec3(rect.LocalRect().Center(), 0));
    // On a screen canvas the world units are already pixels; any other canvas is projected through
    // its own camera, or through the main one when it has none.
    if (canvas->mode == engine::Canvas::Mode::Screen) return engine::Vec2(world);
    const engine::Camera* camera = canvas->camera.Get() ? canvas->camera.Get() : engine::Camera::Main();
    if (!camera) return std::nullopt;
    const engine::Vec3 screen = camera->WorldToScreen(world);
    if (screen.z < 0) return std::nullopt;
    return engine::Vec2(screen);
}

/// True when a tap at the point would reach this object: it is what is hit there, or the hit bubbles up to it.
bool Reaches(engine::Vec2 point, const engine::Object& target) {
    const engine::Object* hit = engine::EventSystem::Pick(point);
    return hit && hit->IsChildOf(target);
}

std::chrono::system_clock::time_point ParseLocalTime(const std::string& text) {
    std::tm tm{};
    std::istringstream in(text);
    in >> std::get_time(&tm, "%Y-%m-%dT%H:%M:%S");
    if (in.fail()) throw DriveError("--now wants a time such as 2026-03-02T15:00:00, not '" + text + "'");
    // Lets mktime work out whether summer time applies. Left at 0, a July 15:00 would be read as
    // standard time and, where summer time is kept, come out as 16:00 on the clock.
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}
}  // namespace

// Sets up what the game will meet before any game exists: the data folder, the random seed, the
// picture folder and the clock. ownedFolder_ is filled just when the folder is made here, so the
// destructor deletes that one and leaves a caller's folder alone.
Driver::Driver(Launch launch) : launch_(std::move(launch)) {
    if (launch_.dataFolder.empty()) {
        char pattern[] = "/tmp/knickets-drive-XXXXXX";
        if (!mkdtemp(pattern)) throw DriveError("cannot make a temporary data folder");
        ownedFolder_ = launch_.dataFolder = pattern;
    }
    engine::Random::Seed(launch_.seed);
    // Pictures the game saves stay with this player's data, out of the user's own Pictures folder.
    engine::Gallery::SetFolder(
        (std::filesystem::path(launch_.dataFolder) / "Pictures" / engine::Gallery::FOLDER_NAME).string());
    if (launch_.now) engine::WallClock::Set(ParseLocalTime(*launch_.now));
}

Driver::~Driver() {
    if (game_) game_->Close();
    // The game goes before its folder, so that it is not still using the files when they are
    // removed. After Quit, the Close above is the second on the same game, so Close has to bear
    // being called twice.
    game_.reset();
    if (!ownedFolder_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(ownedFolder_, ec);
    }
}

// Quit keeps game_ in place and sets quit_, so the two states give different messages; a null
// game_ means that Start has not run or has failed.
void Driver::RequireStarted() const {
    if (!game_) throw DriveError("the game has not started: send 'start' first");
    if (quit_) throw DriveError("the game has quit");
}

// Moves the game on and films as it goes. It stops once the game wants to quit, so a caller that
// waits for something needs a limit of its own. The frames are not drawn, which is why Shot draws
// for itself.
void Driver::Frames(int count) {
    for (int i = 0; i < count && !game_->WantsToQuit(); ++i) {
        game_->Frame(false);
        if (film_) FilmFrame();
    }
}

void Driver::Film(const std::string& folder, int everyFrames) {
    RequireStarted();
    if (folder.empty()) {
        film_.reset();
        return;
    }
    if (everyFrames < 1) throw DriveError("a film takes a shot every 1 frame or more");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) throw DriveError("cannot make the folder '" + folder + "': " + ec.message());
    film_ = Filming{folder, everyFrames};
}

void Driver::FilmFrame() {
    // Only the round itself: not its how-to, its countdown's lead-in or its end panel.
    const knickets::GameController* round = knickets::GameController::Instance();
    if (!round || !round->IsGameRunning()) return;
    // Frames are counted only while a round runs, and the count is tested before it goes up: with
    // everyFrames at 3, shots fall on counts 0, 3 and 6. Padded names, 00007.png for shot 7, keep
    // the files in order when sorted by name.
    if (film_->roundFrames++ % film_->everyFrames != 0) return;
    Shot(fmt::format("{}/{:05d}.png", film_->folder, film_->shots++));
}

engine::Vec2 Driver::ToScreen(int x, int y) const {
    // Commands speak screenshot pixels (from the top left); the engine counts from the bottom left.
    return {static_cast<float>(x), static_cast<float>(launch_.height - y)};
}

// Checks the value now, so that a bad number fails at 'set' and not later in Start; writing it
// back from the parsed number turns "007" into "7". Nothing reaches the save until
// StorePendingPrefs runs.
void Driver::SetPref(const std::string& key, const std::string& kind, const std::string& value) {
    if (game_) throw DriveError("'set' comes before 'start'");
    if (kind == "int") {
        pendingPrefs_.push_back({key, kind, std::to_string(ToInt(value, "the value"))});
    } else if (kind == "float") {
        pendingPrefs_.push_back({key, kind, std::to_string(ToFloat(value, "the value"))});
    } else if (kind == "text") {
        pendingPrefs_.push_back({key, kind, value});
    } else {
        throw DriveError("kind must be int, float or text, not '" + kind + "'");
    }
}

void Driver::Start() {
    if (game_) throw DriveError("the game has already started");
    StorePendingPrefs();
    knickets::Options options;
    options.dataFolder = launch_.dataFolder;
    options.width = launch_.width;
    options.height = launch_.height;
    options.backendUrl = launch_.backend;
    options.scripted = true;
    // The last argument, 0, keeps a video driver already named in the environment; without one,
    // SDL draws off screen.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    game_ = std::make_unique<knickets::Game>(options);
    // Taken before Boot, so that faults raised while booting count for this run, and those from an
    // earlier game in the same process do not.
    faultsAtStart_ = engine::Faults::Count();
    absentAtStart_ = knickets::Localization::AbsentTerms().size();
    std::string error;
    if (!game_->Boot(error)) {
        game_.reset();
        throw DriveError("the game did not start: " + error);
    }
    engine::Renderer::SetPresent(false);  // pictures are read back, never shown
}

// Defaults go in at the front and the list is written in order, so the caller's own values come
// later and win: a queued Starter_Pack_Shown of 0 is written after the 1 put in here. The list is
// cleared only after a flush that worked.
void Driver::StorePendingPrefs() {
    if (launch_.skipTutorial) {
        for (const auto& [key, value] : knickets::PrefsAfterTutorial())
            pendingPrefs_.insert(pendingPrefs_.begin(), {key, "int", std::to_string(value)});
        // The store that the town opens once for the starter pack has been seen and closed: journeys
        // begin in the town itself. A journey that wants that first look stores the flag as 0.
        pendingPrefs_.insert(pendingPrefs_.begin(), {"Starter_Pack_Shown", "int", "1"});
    }
    if (pendingPrefs_.empty()) return;
    // Written to the real save file, as a player who had played so far would have left it.
    std::string error;
    std::error_code made;
    if (!launch_.dataFolder.empty()) std::filesystem::create_directories(launch_.dataFolder, made);  // a new player
    if (!engine::Preferences::Open(launch_.dataFolder, &error)) throw DriveError("cannot store preferences: " + error);
    for (const auto& p : pendingPrefs_) {
        if (p.kind == "int") engine::Preferences::SetInt(p.key, std::stoi(p.value));
        if (p.kind == "float") engine::Preferences::SetFloat(p.key, std::stof(p.value));
        if (p.kind == "text") engine::Preferences::SetString(p.key, p.value);
    }
    const bool flushed = engine::Preferences::Flush();
    engine::Preferences::Close();
    if (!flushed) throw DriveError("cannot store preferences: " + engine::Preferences::LastError());
    pendingPrefs_.clear();
}

void Driver::Quit() {
    RequireStarted();
    game_->Close();
    quit_ = true;
}

void Driver::Wait(float seconds) {
    RequireStarted();
    if (seconds < 0) throw DriveError("cannot wait a negative time");
    // Time is counted in frames, rounded to the nearest: 0.5 s is 30 frames, and 0.008 s is none.
    Frames(static_cast<int>(std::lround(seconds * FRAMES_PER_SECOND)));
}

// Looks before each frame, so something already showing returns without moving the game. The name
// may be that of the scene, a panel or a target, but a text does not count. A limit of 1 s lets
// frame run from 0 to 60, which is 61 looks before it throws; longer times are cut to
// MAX_UNTIL_SECONDS.
void Driver::Until(const std::string& name, float seconds) {
    RequireStarted();
    seconds = std::min(seconds, MAX_UNTIL_SECONDS);
    const int limit = static_cast<int>(seconds * FRAMES_PER_SECOND);
    for (int frame = 0; frame <= limit; ++frame) {
        const Look look = LookNow();
        if (look.scene == name) return;
        for (const auto& p : look.panels)
            if (p == name) return;
        for (const auto& t : look.targets)
            if (t.name == name) return;
        Frames(1);
    }
    throw DriveError(fmt::format("'{}' did not show within {} s", name, seconds));
}

void Driver::Tap(const std::string& name) {
    RequireStarted();
    const Look look = LookNow();
    for (const auto& t : look.targets)
        if (t.name == name) return Tap(t.x, t.y);
    throw DriveError("nothing called '" + name + "' can be tapped now (covered, hidden or absent)");
}

// Press and release get a frame each, so the game sees the finger down before it goes up. Monkey
// counts a tap as two frames for this reason.
void Driver::Tap(int x, int y) {
    Down(0, x, y);
    Frames(1);
    Up(0, x, y);
    Frames(1);
}

// Down, Move and Up pass the touch on without running a frame, so several fingers can act in the
// same one; the caller has to run Frames for the game to move on.
void Driver::Down(int finger, int x, int y) {
    RequireStarted();
    engine::Input::FingerDown(finger, ToScreen(x, y));
}
void Driver::Move(int finger, int x, int y) {
    RequireStarted();
    engine::Input::FingerMove(finger, ToScreen(x, y));
}
void Driver::Up(int finger, int x, int y) {
    RequireStarted();
    engine::Input::FingerUp(finger, ToScreen(x, y));
}

void Driver::Key(const std::string& name) {
    RequireStarted();
    const engine::Key key = engine::Input::KeyFromName(name);
    if (key == engine::Key::Unknown) throw DriveError("no key called '" + name + "'");
    engine::Input::KeyDown(key);
    Frames(1);
    engine::Input::KeyUp(key);
    Frames(1);
}

void Driver::Type(const std::string& text) {
    RequireStarted();
    engine::Input::Type(text);
    Frames(1);
}

void Driver::Tilt(float x) {
    RequireStarted();
    engine::Input::SetTilt(std::clamp(x, -1.f, 1.f));
}

void Driver::Pause() {
    RequireStarted();
    engine::Engine::SendAppPause(true);
}

void Driver::Resume() {
    RequireStarted();
    engine::Engine::SendAppPause(false);
}

void Driver::Clock(float seconds) {
    RequireStarted();
    engine::WallClock::Advance(std::chrono::seconds(static_cast<long>(seconds)));
}

void Driver::Monkey(float seconds) {
    RequireStarted();
    const int frames = static_cast<int>(seconds * FRAMES_PER_SECOND);
    // Its own generator, seeded from the launch, so the game's draws stay as they would be.
    std::mt19937 rng(launch_.seed * 7919u + 17u);
    // n must be above 0, as a remainder by 0 is undefined; an empty target list is therefore
    // tested for before picking from it.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
    const int w = launch_.width, h = launch_.height;
    for (int done = 0; done < frames && !game_->WantsToQuit();) {
        const int x = pick(w), y = pick(h);
        // One roll chooses the move by bands: 0-39 a target, 40-59 any point, 60-74 a drag, 75-81
        // a pinch, 82-87 a double tap, 88-92 Escape, 93-95 a tilt, 96-97 sleep and 98-99 idling.
        // The last branch gets what is left, so widening a band without moving the others takes
        // from its neighbour.
        const int roll = pick(100);
        if (roll < MONKEY_TARGET_TAPS) {
            // A child aims at what looks tappable: this is what walks it from place to place.
            const Look look = LookNow();
            if (!look.targets.empty()) {
                const Target& t = look.targets[static_cast<size_t>(pick(static_cast<int>(look.targets.size())))];
                Tap(t.x, t.y);
            } else {
                Tap(x, y);
            }
            Frames(pick(MONKEY_MAX_IDLE_FRAMES));
            done += 2;
        } else if (roll < MONKEY_TARGET_TAPS + 20) {
            Tap(x, y);
            Frames(pick(MONKEY_MAX_IDLE_FRAMES));
            done += 2;
        } else if (roll < MONKEY_TARGET_TAPS + 35) {
            done += MonkeyDrag(x, y, pick(w), pick(h), 4 + pick(16));
        } else if (roll < MONKEY_TARGET_TAPS + 42) {
            done += MonkeyPinch(x, y, pick(2) == 0, pick);
        } else if (roll < MONKEY_TARGET_TAPS + 48) {
            Tap(x, y);
            Tap(x, y);
            done += 4;
        } else if (roll < MONKEY_TARGET_TAPS + 53) {
            Key("Escape");
            done += 2;
        } else if (roll < MONKEY_TARGET_TAPS + 56) {
            Tilt(static_cast<float>(pick(201) - 100) / 100.f);
            Frames(10);
            done += 10;
        } else if (roll < MONKEY_TARGET_TAPS + 58) {
            // The phone goes to sleep and wakes: sometimes at once, sometimes after a while.
            Pause();
            Frames(1 + pick(3));
            // The clock moves between Pause and Resume, so the game finds the time gone when it
            // wakes.
            if (pick(3) == 0) Clock(static_cast<float>(pick(MONKEY_MAX_AWAY_SECONDS)));
            Resume();
            Frames(2);
            done += 5;
        } else {
            // Fingers on the glass and nothing more: the game runs on by itself.
            const int idle = pick(MONKEY_MAX_IDLE_FRAMES * 3);
            Frames(idle);
            done += idle;
        }
    }
    // Nobody leaves a finger down or the phone asleep when the run ends.
    engine::Input::SetTilt(0);
}

int Driver::MonkeyDrag(int x, int y, int tx, int ty, int steps) {
    Down(0, x, y);
    for (int s = 1; s <= steps; ++s) {
        Frames(1);
        // Multiplying before dividing keeps the steps even in whole numbers: from 100 to 200 in 4
        // steps gives 125, 150, 175 and 200, so the last move lands on the point where the finger
        // lifts.
        Move(0, x + (tx - x) * s / steps, y + (ty - y) * s / steps);
    }
    Frames(1);
    Up(0, tx, ty);
    Frames(1);
    return steps + 2;
}

int Driver::MonkeyPinch(int x, int y, bool apart, const std::function<int(int)>& pick) {
    // Two fingers about a point, moving apart or together, as a child zooms a picture.
    const int reach = 40 + pick(200);
    const int near = apart ? 10 : reach, far = apart ? reach : 10;
    // One of dx and dy is 1 and the other 0, so the fingers lie on a level or an upright line,
    // mirrored about the point.
    const int dx = pick(2) ? 1 : 0, dy = 1 - dx;
    Down(0, x - near * dx, y - near * dy);
    Down(1, x + near * dx, y + near * dy);
    Frames(1);
    for (int s = 1; s <= MONKEY_PINCH_STEPS; ++s) {
        // Opening with a reach of 130 goes from 10 to 130 by 10 a step, so each finger is 20 from
        // the point after the first step and 130 after the last.
        const int d = near + (far - near) * s / MONKEY_PINCH_STEPS;
        Move(0, x - d * dx, y - d * dy);
        Move(1, x + d * dx, y + d * dy);
        Frames(1);
    }
    Up(1, x + far * dx, y + far * dy);
    Frames(1);
    Up(0, x - far * dx, y - far * dy);
    Frames(1);
    return MONKEY_PINCH_STEPS + 3;
}

RoundResult Driver::Play(PlayStyle style) {
    RequireStarted();
    // The player is looked up by the active scene's name, so the game has to be loaded, with Goto
    // or by taps, before this.
    const std::string scene = engine::SceneManager::Active().Name();
    auto player = GamePlayers::For(scene);
    if (!player) throw DriveError("there is no game to play here ('" + scene + "' has no player)");
    return player->PlayRound(*this, style);
}

bool Look::HasText(const std::string& text) const {
    return std::ranges::find(texts, text) != texts.end();
}

bool Look::Says(const std::string& words) const {
    return std::ranges::any_of(texts, [&](const std::string& t) { return t.find(words) != std::string::npos; });
}

bool Look::HasPanel(const std::string& panel) const {
    return std::ranges::find(panels, panel) != panels.end();
}

bool Look::CanTap(const std::string& name) const {
    return std::ranges::any_of(targets, [&](const Target& t) { return t.name == name; });
}

Look Driver::LookNow() {
    RequireStarted();
    Look look;
    look.scene = engine::SceneManager::Active().Name();
    const engine::Vec2 screen = engine::Display::Size();
    for (engine::Text* text : engine::FindObjectsOfType<engine::Text>())
        if (text->ActiveAndEnabled() && !text->text.empty()) look.texts.push_back(text->text);
    // Everything that answers a tap and that a tap at its middle would reach now.
    std::vector<const engine::Object*> seen;
    auto consider = [&](engine::Component* c) {
        const engine::Object& o = c->Host();
        // An object with two components that answer taps is listed once, because seen holds the
        // objects already accepted.
        if (!c->ActiveAndEnabled() || std::find(seen.begin(), seen.end(), &o) != seen.end()) return;
        std::optional<engine::Vec2> centre;
        if (const auto* rect = o.Get<engine::RectTransform>()) {
            centre = ScreenCentre(*rect);
        } else if (const engine::Camera* camera = engine::Camera::Main();
                   camera && (o.GetInChildren<engine::Collider>() || o.GetInChildren<engine::Collider2D>())) {
            // Something in the world: where the main camera shows its middle.
            const engine::Vec3 at = camera->WorldToScreen(o.transform.Position());
            if (at.z > 0) centre = engine::Vec2(at);
        }
        if (!centre || centre->x < 0 || centre->y < 0 || centre->x >= screen.x || centre->y >= screen.y) return;
        // The pick is made at the middle alone: a button covered there is left out even if its
        // edges show.
        if (!Reaches(*centre, o)) return;
        seen.push_back(&o);
        // Rounded to whole pixels with y turned over, the reverse of ToScreen, so that a target's
        // numbers can go straight into Tap.
        look.targets.push_back(
            {o.name, static_cast<int>(std::lround(centre->x)), static_cast<int>(std::lround(screen.y - centre->y))});
    };
    for (auto* c : engine::FindObjectsOfType<engine::Component>())
        if (dynamic_cast<engine::PointerClickHandler*>(c) || dynamic_cast<engine::PointerDownHandler*>(c)) consider(c);
    // The panels that show now, by class, in the panel manager's order.
    if (const auto* panels = knickets::PanelManager::Instance())
        for (const engine::Ref<knickets::Panel>& ref : panels->loadedPanels)
            if (const knickets::Panel* panel = ref.Get();
                panel && panel->isBeingPresented && panel->Host().ActiveInHierarchy())
                look.panels.push_back(knickets::ShortTypeName(typeid(*panel)));
    look.faults = Faults();
    return look;
}

// Gives each kind as text, and nothing for a key that has none of the three kinds. Run reads the
// preferences itself instead, so that its JSON keeps numbers as numbers.
std::optional<std::string> Driver::Pref(const std::string& key) {
    RequireStarted();
    const auto kind = engine::Preferences::KindOf(key);
    if (kind == engine::PreferenceKind::Int) return std::to_string(engine::Preferences::GetInt(key));
    if (kind == engine::PreferenceKind::Float) return fmt::format("{}", engine::Preferences::GetFloat(key));
    if (kind == engine::PreferenceKind::Text) return engine::Preferences::GetString(key);
    return std::nullopt;
}

void Driver::Shot(const std::string& file) {
    RequireStarted();
    // Frames passes time without drawing, so the picture has to be drawn now for the pixels to
    // show the present state.
    engine::Renderer::DrawFrame();
    if (!engine::Display::ReadPixels().SavePng(file)) throw DriveError("cannot write '" + file + "'");
}

void Driver::Step(bool draw) {
    RequireStarted();
    game_->Frame(draw);
}

// Works in three waits, each with a limit: for the master controller, for a load already under
// way, and for the load asked for. The limits count turns of the loop, so they run out even when
// Frames stands still because the game wants to quit.
void Driver::Goto(const std::string& place) {
    RequireStarted();
    // A place is a value of Scenes by name; the master controller loads it, as a tap in the game would.
    const std::optional<knickets::Scenes> value = knickets::ParseEnum<knickets::Scenes>(place);
    if (!value || !engine::SceneManager::Exists(knickets::SceneName(*value)))
        throw DriveError("no place called '" + place + "'");
    // Right after start the master scene is still on its way in: give it the time a launch takes.
    for (int frame = 0; !knickets::MasterController::Instance(); ++frame) {
        if (frame > FRAMES_PER_SECOND * 30) throw DriveError("the game did not finish starting");
        Frames(1);
    }
    knickets::MasterController* master = knickets::MasterController::Instance();
    // Once the terms have been accepted, the start scene goes on to the town by itself; a load asked for
    // before it gets there would be replaced by that one.
    const bool leavingStart = knickets::QFPlayerPrefs::GetBool("TOS", false);
    for (int frame = 0;
         master->IsTransitioning() || (leavingStart && engine::SceneManager::Find(knickets::scenery::START_SCENE));
         ++frame) {
        if (frame > FRAMES_PER_SECOND * 60) throw DriveError("a load in progress did not finish within a minute");
        Frames(1);
    }
    // Pipwick is kept out of the street branch and goes through LoadScene, as do the places that
    // fit no other branch.
    if (knickets::IsGame(*value))
        master->LoadGame(*value);
    else if (*value == knickets::Scenes::Cafe)
        master->LoadCafe(*value);
    else if (*value == knickets::Scenes::MyCollection)
        master->LoadMyCollection(*value);
    else if (knickets::IsStreet(*value) && *value != knickets::Scenes::Pipwick)
        master->LoadStreet(*value);
    else
        master->LoadScene(*value);
    // Gives the request a frame to begin; if IsTransitioning were still false when first asked,
    // the wait would end before the load had started.
    Frames(1);
    for (int frame = 0; master->IsTransitioning(); ++frame) {
        if (frame > FRAMES_PER_SECOND * 60) throw DriveError("'" + place + "' did not load within a minute");
        Frames(1);
    }
    if (!engine::SceneManager::Find(knickets::SceneName(*value))) throw DriveError("'" + place + "' was not loaded");
}

std::vector<std::string> Driver::Places() {
    std::vector<std::string> places;
    for (const auto& entry : knickets::EnumTable<knickets::Scenes>::entries)
        if (entry.value != knickets::Scenes::None && engine::SceneManager::Exists(knickets::SceneName(entry.value)))
            places.emplace_back(entry.name);
    return places;
}

// Counts since Start: engine faults above the baseline, plus terms newly absent. With 2 faults at
// the start, 5 now and one new absent term, the answer is 4.
int Driver::Faults() const {
    return engine::Faults::Count() - faultsAtStart_ + static_cast<int>(AbsentTerms().size());
}

std::vector<std::string> Driver::AbsentTerms() const {
    const std::vector<std::string>& all = knickets::Localization::AbsentTerms();
    // min keeps the start within the list: a baseline of 3 against a list of 1 gives an empty
    // result instead of an iterator past the end.
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(absentAtStart_, all.size())), all.end()};
}

std::string Driver::Run(const std::string& line) {
    ordered_json answer;
    // This is 0 before the game exists, so faults raised by 'start' itself are seen as new below.
    const int faultsBefore = game_ ? Faults() : 0;
    // An exception from a command becomes an answer with ok false, which replaces the fields
    // already filled, so the caller gets a line back either way.
    try {
        const auto w = Words(line);
        if (w.empty()) throw DriveError("empty command");
        const std::string& c = w[0];
        auto need = [&](size_t n) {
            // w holds the command too, hence n + 1. Where a comma follows need(...), this check
            // throws before the action begins.
            if (w.size() != n + 1) throw DriveError(fmt::format("'{}' takes {} argument(s)", c, n));
        };
        answer["ok"] = true;
        if (c == "set") {
            if (w.size() < 4) throw DriveError("'set' takes KEY int|float|text VALUE");
            // The value is the rest of the line, so blanks inside it are kept: in "set Name text
            // Big Cat" the kind is found at 9, and 9 + 4 + 1 = 14 is where "Big Cat" begins.
            const size_t at = line.find(w[2], line.find(w[1]) + w[1].size()) + w[2].size() + 1;
            SetPref(w[1], w[2], at < line.size() ? line.substr(at) : "");
        } else if (c == "start") {
            need(0), Start();
        } else if (c == "quit") {
            need(0), Quit();
        } else if (c == "wait") {
            need(1), Wait(ToFloat(w[1], "seconds"));
        } else if (c == "until") {
            if (w.size() != 2 && w.size() != 3) throw DriveError("'until' takes NAME [SECONDS]");
            Until(w[1], w.size() == 3 ? ToFloat(w[2], "seconds") : 60);
        } else if (c == "tap") {
            if (w.size() == 2)
                Tap(w[1]);
            else if (w.size() == 3)
                Tap(ToInt(w[1], "x"), ToInt(w[2], "y"));
            else
                throw DriveError("'tap' takes NAME or X Y");
        } else if (c == "down" || c == "move" || c == "up") {
            need(3);
            const int f = ToInt(w[1], "finger"), x = ToInt(w[2], "x"), y = ToInt(w[3], "y");
            if (c == "down") Down(f, x, y);
            if (c == "move") Move(f, x, y);
            if (c == "up") Up(f, x, y);
            // A frame follows each touch command, so touches sent on two lines fall in separate
            // frames, unlike direct calls to Down, Move and Up.
            Frames(1);
        } else if (c == "key") {
            need(1), Key(w[1]);
        } else if (c == "type") {
            if (w.size() < 2) throw DriveError("'type' takes TEXT");
            Type(line.substr(line.find(w[1])));
        } else if (c == "tilt") {
            need(1), Tilt(ToFloat(w[1], "tilt"));
        } else if (c == "pause") {
            need(0), Pause();
        } else if (c == "resume") {
            need(0), Resume();
        } else if (c == "clock") {
            need(1), Clock(ToFloat(w[1], "seconds"));
        } else if (c == "monkey") {
            need(1), Monkey(ToFloat(w[1], "seconds"));
        } else if (c == "look") {
            need(0);
            const Look look = LookNow();
            answer["scene"] = look.scene;
            answer["panels"] = look.panels;
            answer["texts"] = look.texts;
            auto targets = ordered_json::array();
            for (const auto& t : look.targets) targets.push_back({{"name", t.name}, {"x", t.x}, {"y", t.y}});
            answer["targets"] = targets;
            answer["faults"] = look.faults;
        } else if (c == "play") {
            need(1);
            const std::string& style = w[1];
            if (style != "good" && style != "clumsy" && style != "idle")
                throw DriveError("'play' takes good, clumsy or idle");
            const RoundResult r = Play(style == "good"     ? PlayStyle::Good
                                       : style == "clumsy" ? PlayStyle::Clumsy
                                                           : PlayStyle::Idle);
            answer["score"] = r.score;
            answer["coins"] = r.coins;
        } else if (c == "goto") {
            need(1), Goto(w[1]);
        } else if (c == "pref") {
            need(1);
            RequireStarted();
            const auto kind = engine::Preferences::KindOf(w[1]);
            // Set first, so that a key with none of the three kinds answers null instead of
            // lacking the field.
            answer["value"] = nullptr;
            if (kind == engine::PreferenceKind::Int) answer["value"] = engine::Preferences::GetInt(w[1]);
            if (kind == engine::PreferenceKind::Float) answer["value"] = engine::Preferences::GetFloat(w[1]);
            if (kind == engine::PreferenceKind::Text) answer["value"] = engine::Preferences::GetString(w[1]);
        } else if (c == "shot") {
            need(1), Shot(w[1]);
        } else if (c == "film") {
            if (w.size() == 2 && w[1] == "off")
                Film("", 1);
            else if (w.size() == 3)
                Film(w[1], ToInt(w[2], "frames"));
            else
                throw DriveError("'film' takes FOLDER EVERY_FRAMES, or off");
        } else {
            throw DriveError("unknown command '" + c + "'");
        }
        // New faults leave ok true, as the command itself went through, but mark the run as
        // failed. The number given is the total since Start, not the rise.
        if (game_ && Faults() > faultsBefore) {
            failed_ = true;
            answer["faults"] = Faults();
            if (const auto absent = AbsentTerms(); !absent.empty()) answer["absentTerms"] = absent;
        }
    } catch (const std::exception& e) {
        failed_ = true;
        answer = ordered_json{{"ok", false}, {"error", e.what()}};
    }
    return answer.dump();
}

}  // namespace drive
