/*
 * Runs the frame loop: RunFrame() calls the scene, lifecycle, routine and timer services in a
 * fixed order and runs the registered systems at set points between them. Systems live in one list
 * sorted by `order`, from which RunPhase() picks those of the phase it is given. Physics advances
 * in fixed steps, paid for from frame time saved up in `physicsDebt_`.
 */
#include "engine/core/engine.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/time.hpp"
#include "engine/core/timers.hpp"
#include "engine/scene/lifecycle.hpp"
#include "engine/scene/scene_manager.hpp"

namespace engine {

namespace {
struct System {
    int id;
    Phase phase;
    std::string name;
    std::function<void()> run;
    int order;
};
std::vector<System>& Systems() {
    static std::vector<System> systems;
    return systems;
}
int nextSystemId = 0;
// More steps than this in one frame would only make a slow frame slower.
constexpr int MAX_STEPS_PER_FRAME = 4;
}  // namespace

int Engine::AddSystem(Phase phase, std::string name, std::function<void()> run, int order) {
    auto& systems = Systems();
    // Ids start at 1 and are not reused after a removal, so an old id cannot remove a newer
    // system.
    const int id = ++nextSystemId;
    systems.push_back({id, phase, std::move(name), std::move(run), order});
    // Stable, so systems of equal order run in the order they were added.
    std::stable_sort(systems.begin(), systems.end(),
                     [](const System& a, const System& b) { return a.order < b.order; });
    return id;
}

void Engine::RemoveSystem(int id) {
    std::erase_if(Systems(), [&](const System& s) { return s.id == id; });
}

void Engine::RunPhase(Phase phase) {
    // Iterates over a copy, so a system may add or remove systems while it runs. Such changes take
    // effect the next time a phase runs; one removed midway still gets its turn.
    const auto snapshot = Systems();
    for (const auto& s : snapshot)
        if (s.phase == phase) Faults::Guard(s.name, s.run);
}

void Engine::DrawStill() {
    drawing_ = true;
    RunPhase(Phase::Draw);
}

void Engine::RunFrame(bool draw) {
    drawing_ = draw;
    Time::BeginFrame();

    Timers::RunPosted();
    RunPhase(Phase::Input);
    SceneManager::ProcessOperations();

    Lifecycle::RunStarts();

    // At scale 0 no debt builds up and no step runs, while the rest of the frame goes on.
    if (Time::Scale() > 0) {
        physicsDebt_ += Time::Delta();
        int steps = 0;
        // The small tolerance keeps rounding error from delaying a step that is due. With a step
        // of 0.02 and a delta of 0.05, two steps run and 0.01 carries over.
        while (physicsDebt_ + 1e-7 >= Time::FixedDelta() && steps < MAX_STEPS_PER_FRAME) {
            physicsDebt_ -= Time::FixedDelta();
            ++steps;
            Time::AdvanceFixed();
            // Repeated in the loop so that starts left pending by one step run before the next
            // fixed update.
            Lifecycle::RunStarts();
            Lifecycle::RunFixedUpdate();
            RunPhase(Phase::Simulate);
            detail::Routines::ResumeFixedStep();
        }
        // Drops time that cannot be caught up. At a step of 0.02, a delta of 0.5 leaves 0.42 after
        // four steps, which is cut to 0.02.
        if (steps == MAX_STEPS_PER_FRAME) physicsDebt_ = std::min(physicsDebt_, double(Time::FixedDelta()));
    }

    RunPhase(Phase::Pointer);
    Lifecycle::RunUpdate();

    detail::Routines::ResumeFrame();
    Timers::RunDue();
    RunPhase(Phase::Animate);

    Lifecycle::RunLateUpdate();
    RunPhase(Phase::Layout);
    if (draw) RunPhase(Phase::Draw);

    detail::Routines::ResumeEndOfFrame();
    RunPhase(Phase::FrameEnd);
    // Destruction comes last, after the frame's updates, drawing and FrameEnd systems have run.
    Lifecycle::RunDestroys();
}

void Engine::SendAppPause(bool paused) {
    Lifecycle::BroadcastAppPause(paused);
}
void Engine::SendAppQuit() {
    Lifecycle::BroadcastAppQuit();
}

void Engine::Shutdown() {
    // Scenes go first, so routines or timers started while they unload are cleared as well. The
    // list of systems is not cleared here.
    SceneManager::UnloadAll();
    detail::Routines::Clear();
    Timers::Clear();
    physicsDebt_ = 0;
    quitRequested_ = false;
}

}  // namespace engine
