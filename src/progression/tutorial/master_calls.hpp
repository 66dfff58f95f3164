#pragma once
// The few things progression asks of the master controller and the coin meter, in one place.
#include <functional>
#include <vector>

#include "framework/core/scenes.hpp"

namespace engine {
class Object;
}

namespace knickets::master_calls {

/// Only the exceptions answer touches until UnlockUI.
void LockUI(const std::vector<engine::Object*>& exceptions);
void UnlockUI();
/// Loads a place of any kind: the town, the cafe, a street or a game.
void LoadPlace(Scenes scene);
void PauseGame();
void ResumeGame();
/// Pours coins into the blind-box meter, opening a box for each full meter, then calls back.
bool GiveCoins(int coins, std::function<void()> onComplete);

}  // namespace knickets::master_calls
