#pragma once
// The gift coin that a good tap may bring: its parent (the coin the child sees) pops up, and two seconds
// later the coin spins, sparkles and pays itself, with no tap needed, then shrinks away.
#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace knickets::trick_or_treat {

class TrickOrTreatCoin : public engine::Component {
public:
    static constexpr float SHOWN_SECONDS = 2;  // before it pays
    static constexpr float SHRINK_SECONDS = 0.5f;

    engine::Ref<engine::Animator> coinAnimator;
    engine::ClipPtr collectSound;
    engine::Ref<engine::Object> collectVFXPrefab;

    /// Shows the coin and pays it a little later; the routine ends once the coin is hidden again.
    engine::Routine CoinAction();
    void CoinUp();
    /// Between the coin's showing and its hiding.
    bool Showing() const { return showing_; }

    void Start() override;

private:
    bool showing_ = false;
};

}  // namespace knickets::trick_or_treat
