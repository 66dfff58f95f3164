/*
 * Shows or hides the debug panel and passes its buttons on to the current round, if there is one.
 * The flag is static, so a panel enabled later still follows it.
 */
#include "framework/debug/debug_tools.hpp"

#include "engine/scene/object.hpp"
#include "framework/round/game_controller.hpp"

namespace knickets {

void DebugTools::SetDebugEnabled(bool enabled) {
    isDebugEnabled = enabled;
    // The panel that registered may have gone with its scene.
    if (_instance) _instance->SetActive(enabled);
}

void DebugTools::OnEnable() {
    // Registering comes before hiding, so SetDebugEnabled can still reach a panel that hid itself.
    _instance = Host();
    if (!isDebugEnabled) Host().SetActive(false);
}

void DebugTools::DebugCoins() {
    if (!isDebugEnabled) return;
    if (GameController* round = GameController::Instance()) round->DebugGetCoin();
}

void DebugTools::DebugTimeUp() {
    if (!isDebugEnabled) return;
    if (GameController* round = GameController::Instance()) round->DebugTimeUp();
}

void DebugTools::DebugGameOver() {
    if (!isDebugEnabled) return;
    if (GameController* round = GameController::Instance()) round->DebugOnGameOver();
}

}  // namespace knickets
