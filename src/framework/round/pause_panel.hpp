#pragma once
// The pause menu: carry on, play again, back to the street, or see how to play.
#include "framework/panels/panel.hpp"

namespace knickets {

class PausePanel : public Panel {
public:
    void OnShow() override;
    void Resume();
    void Restart();
    void Quit();
    void HowTo();
    /// The back key carries on playing, as the play button does.
    void Close() override;

    /// Whether the menu is up, so that what opens over it leaves the game paused when it closes.
    static bool IsOpen();
};

}  // namespace knickets
