#pragma once
// On the older start screen, the back key leaves the game: only outside any game, with no older
// screen that answers the back key itself, no tutorial running and none of its child screens open.
#include <functional>
#include <vector>

#include "engine/scene/object.hpp"
#include "framework/core/scenes.hpp"

namespace knickets {

class UI_Kill_App_On_Android_Back : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> childScreenWithBackButtons;

    void Update() override;

    /// The game being played, as the master controller knows it; None until it answers.
    static void SetCurrentGameSource(std::function<Scenes()> currentGame);
};

}  // namespace knickets
