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
/// What a lock must leave answering so that a box opening and the figure's page it shows can go on.
std::vector<engine::Object*> OpeningLockExceptions();
/// Loads a place of any kind: the town, the cafe, a street or a game.
void LoadPlace(Scenes scene);
void PauseGame();
void ResumeGame();
/// Pours coins into the blind-box meter, opening a box for each full meter, then calls back.
bool GiveCoins(int coins, std::function<void()> onComplete);

}  // namespace knickets::master_calls
