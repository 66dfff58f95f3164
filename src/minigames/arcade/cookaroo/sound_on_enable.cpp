#include "minigames/arcade/cookaroo/sound_on_enable.hpp"

#include "engine/core/random.hpp"
#include "scenery/kit/effects.hpp"

namespace knickets::cookaroo {

namespace {
constexpr float PITCH_SPREAD = 0.12f;  // no two throws sound quite alike
}

void SoundOnEnable::OnEnable() {
    kit::PlayEffect(effect_, engine::Random::Range(1 - PITCH_SPREAD, 1 + PITCH_SPREAD), 0.7f);
}

}  // namespace knickets::cookaroo
