/*
 * Counts down unscaled time and flips the eyes at zero, then sets the next wait: 0.13 s shut, or
 * 2.2 to 5.5 s open.
 */
#include "scenery/kit/figure_blink.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/object.hpp"

namespace knickets::kit {

using namespace engine;

void Blinker::Start() {
    left_ = Random::Range(0.3f, MAX_WAIT);  // neighbours start out of step
}

void Blinker::Update() {
    left_ -= Time::UnscaledDelta();
    if (left_ > 0) return;
    Show(!shut_);
    left_ = shut_ ? CLOSED : Random::Range(MIN_WAIT, MAX_WAIT);
}

void Blinker::Show(bool shut) {
    shut_ = shut;
    Object* blink = Host().Find("Rig/Art/Blink");
    Object* face = Host().Find("Rig/Art/Face");
    if (blink) blink->SetActive(shut);
    // Without a blink picture the open face stays on, or the figure would lose its face at each
    // blink.
    if (face && blink) face->SetActive(!shut);
}

}  // namespace knickets::kit
