/*
 * Asks the engine to quit on the back key when nothing else has a claim to it. Update reads the
 * current game from a source shared by all instances, then checks the older screens, the tutorial
 * and the child screens.
 */
#include "framework/panels/ui_kill_app_on_android_back.hpp"

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/controls/tutorial_status.hpp"
#include "framework/panels/ui_close_on_android_back.hpp"

namespace knickets {

namespace {
std::function<Scenes()>& CurrentGame() {
    static std::function<Scenes()> source;
    return source;
}

// A handler counts while it is active and enabled, even if its `triggered` flag is already set, so
// a screen that has used its click still keeps the game from quitting.
bool AnotherScreenAnswers() {
    for (auto* handler : engine::FindObjectsOfType<UI_Close_On_Android_Back>())
        if (handler->ActiveAndEnabled()) return true;
    return false;
}
}  // namespace

void UI_Kill_App_On_Android_Back::SetCurrentGameSource(std::function<Scenes()> currentGame) {
    CurrentGame() = std::move(currentGame);
}

void UI_Kill_App_On_Android_Back::Update() {
    // Without a source the game counts as None, so the key can already quit before one is set.
    const Scenes game = CurrentGame() ? CurrentGame()() : Scenes::None;
    if (game != Scenes::None || !engine::Input::KeyPressed(engine::Key::Back)) return;
    if (AnotherScreenAnswers() || TutorialStatus::IsTutorialActive() || AnyScreenOpen(childScreenWithBackButtons))
        return;
    engine::Engine::RequestQuit();
}

}  // namespace knickets
