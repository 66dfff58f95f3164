// The pause menu: a friendly card with the way home, a fresh start, how to play, and a big play button.
#include "engine/scene/object.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/round/game_controller.hpp"
#include "framework/round/pause_panel.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/panel_builders.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

using kit::Tone;

namespace {
constexpr engine::Vec2 PAUSE_CARD{640, 380};
constexpr float PAUSE_PLAY_SIZE = 150;
}  // namespace

void BuildPausePanel(engine::Object& canvas) {
    auto [panel, card] = kit::Popup<PausePanel>(canvas, "PausePanel/Title", Tone::Sky, PAUSE_CARD);
    ApplyPanelFlags(panel);
    // The back key presses this one by its name while the game is paused.
    kit::RoundButton(card, GameController::PAUSE_PLAY_BUTTON, "play", Tone::Mint, PAUSE_PLAY_SIZE)
        .OnClickHandler()
        .Add(panel, &PausePanel::Resume);
    kit::Label(card, "PausePanel/Resume");
    auto& row = kit::Footer(card);
    kit::RoundButton(row, "Quit", "house", Tone::Peach).OnClickHandler().Add(panel, &PausePanel::Quit);
    kit::RoundButton(row, "HowTo", "star", Tone::Grape).OnClickHandler().Add(panel, &PausePanel::HowTo);
    kit::RoundButton(row, "Restart", "restart", Tone::Lemon).OnClickHandler().Add(panel, &PausePanel::Restart);
}

}  // namespace knickets::scenery
