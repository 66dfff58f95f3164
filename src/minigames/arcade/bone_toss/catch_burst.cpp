/*
 * Starts the confetti from the enable hook, so hiding and re-showing the host repeats it.
 */
#include "minigames/arcade/bone_toss/catch_burst.hpp"

#include "engine/scene/object.hpp"
#include "scenery/kit/effects.hpp"

namespace knickets::bone_toss {

void CatchBurst::OnEnable() {
    kit::Confetti(Host(), {0, 0, 0}, stripLength);
}

}  // namespace knickets::bone_toss
