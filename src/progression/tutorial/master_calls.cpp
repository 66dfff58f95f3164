#include "progression/tutorial/master_calls.hpp"

#include "engine/core/log.hpp"
#include "framework/controls/ui_lock.hpp"

namespace knickets::master_calls {

// The master controller is not in the game yet: nothing locks, loads or pauses.
void LockUI(const std::vector<engine::Object*>&) {}

void UnlockUI() {
    UiLock::Unlock();
}

void LoadPlace(Scenes) {}

void PauseGame() {}

void ResumeGame() {}

bool GiveCoins(int, std::function<void()>) {
    return false;
}

}  // namespace knickets::master_calls
