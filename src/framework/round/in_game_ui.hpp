#pragma once
// A game's own overlay on the round's HUD. The HUD holds one per game that has one and shows only
// the overlay of the game being played.
#include "engine/scene/component.hpp"
#include "framework/core/scenes.hpp"

namespace knickets {

class InGameUI : public engine::Component {
public:
    Scenes game = Scenes::None;

    /// Off, then on again only for its own game.
    virtual void UpdateEnabled(Scenes currentGame);
    virtual void Disable();

    /// The gift run's overlay, found on first use and kept.
    static InGameUI* Instance();
};

}  // namespace knickets
