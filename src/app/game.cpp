#include "app/game.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/device/platform.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/layout_rebuilder.hpp"

namespace knickets {

Game::~Game() {
    Close();
}

bool Game::Boot(std::string& error) {
    (void)error;
    engine::Input::Install();
    engine::EventSystem::Install();
    engine::LayoutRebuilder::Install();
    booted_ = true;
    engine::Engine::SendAppPause(false);  // a phone resumes the app once at launch
    return true;
}

void Game::Frame(bool draw) {
    engine::Engine::RunFrame(draw);
}

bool Game::WantsToQuit() const {
    return engine::Engine::QuitRequested();
}

void Game::Close() {
    if (!booted_ || closed_) return;
    closed_ = true;
    // Closing a phone app pauses it first; components hear the quit before anything is torn down.
    engine::Engine::SendAppPause(true);
    engine::Engine::SendAppQuit();
    engine::Engine::Shutdown();
}

}  // namespace knickets
