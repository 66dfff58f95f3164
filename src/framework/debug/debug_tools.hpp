#pragma once
// The developers' panel in a round: a coin, time up, game over. It stays hidden until the hidden debug
// mode is on; the mode is not stored, so every run starts without it.
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

class DebugTools : public engine::Component {
public:
    static bool DebugEnabled() { return isDebugEnabled; }
    /// Also shows or hides the last panel that registered, when it still lives.
    static void SetDebugEnabled(bool enabled);

    /// Each does nothing outside debug mode, even when its button can be reached.
    void DebugCoins();
    void DebugTimeUp();
    void DebugGameOver();

    /// Registers the panel, then hides it again unless debug mode is on.
    void OnEnable() override;

private:
    static inline engine::Ref<engine::Object> _instance;
    static inline bool isDebugEnabled = false;
};

}  // namespace knickets
