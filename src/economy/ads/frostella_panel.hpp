#pragma once
// The doubler's celebration: Frostella rises into view, cheers "double", the extra reward is handed out
// at the height of it, and she sinks away again. Owners of the doubler see this instead of an offer.
#include <functional>

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "framework/panels/panel.hpp"

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace knickets {

class FrostellaPanel : public Panel {
public:
    enum class ParticleType : int { Coin = 0, BlindBox = 1, None = 2 };

    /// Where she waits out of sight and where she stands, in her stage's local units.
    static constexpr engine::Vec3 HIDDEN_POSITION{-5, -10, 5};
    static constexpr engine::Vec3 SHOWN_POSITION{-5, -3, 5};
    static constexpr float RISE_SECONDS = 0.7f;
    static constexpr float SETTLE_SECONDS = 0.5f;
    static constexpr float CHEER_SECONDS = 0.75f;
    static constexpr float REWARD_SECONDS = 1;
    static constexpr float SINK_SECONDS = 0.4f;
    static constexpr float GONE_SECONDS = 0.51f;
    static constexpr float CLOSE_SECONDS = 0.3f;

    engine::Ref<engine::Animator> frostella;  // trigger "double"
    std::function<void()> permaDoubleUpParticleCoin;
    std::function<void()> permaDoubleUpParticleBlindBox;
    std::function<void()> onAnimationShowing;  // run once, at the height of the celebration
    ParticleType particleTypeToPlay = ParticleType::None;
    /// Interface units per stage unit, when she stands on the interface.
    float stageUnit = 1;

    /// `onComplete` runs once the panel has hidden.
    void ShowFrostella(std::function<void()> onShowing, std::function<void()> onComplete, ParticleType particleType);
    void OnShow() override;

private:
    engine::Routine Celebrate();
    void MoveCharacter(engine::Vec3 to, float seconds);
};

}  // namespace knickets
