#include "app/game.hpp"

#include "app/places.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/device/platform.hpp"
#include "engine/input/input.hpp"
#include "engine/render/display.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/layout_rebuilder.hpp"

namespace knickets {

Game::~Game() {
    Close();
}

bool Game::Boot(std::string& error) {
    engine::DisplayOptions display;
    display.width = options_.width;
    display.height = options_.height;
    display.fullscreen = options_.fullscreen;
    if (!engine::Display::Open(display, &error)) return false;
    engine::Input::Install();
    engine::EventSystem::Install();
    engine::LayoutRebuilder::Install();
    engine::Renderer::Install();
    RegisterPlaces();
    engine::SceneManager::Load(FirstPlace());
    booted_ = true;
    engine::Engine::SendAppPause(false);  // a phone resumes the app once at launch
    return true;
}

void Game::Frame(bool draw) {
    engine::Platform::PumpEvents();
    engine::Engine::RunFrame(draw);
}

bool Game::WantsToQuit() const {
    return engine::Engine::QuitRequested() || engine::Platform::CloseRequested();
}

void Game::Close() {
    if (!booted_ || closed_) return;
    closed_ = true;
    // Closing a phone app pauses it first; components hear the quit before anything is torn down.
    engine::Engine::SendAppPause(true);
    engine::Engine::SendAppQuit();
    engine::Engine::Shutdown();
    engine::Display::Close();
}

}  // namespace knickets
