/*
 * Searches the host and everything below it on each update, and destroys the host once all is
 * quiet.
 */
#include "scenery/kit/effect_cleanup.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/object.hpp"

namespace knickets::kit {

using namespace engine;

namespace {
bool StillGoing(const Object& o) {
    if (const auto* p = o.Get<ParticleSystem>(); p && p->IsAlive(false)) return true;
    if (const auto* s = o.Get<AudioSource>(); s && s->IsPlaying()) return true;
    for (int i = 0; i < o.ChildCount(); ++i)
        if (StillGoing(o.Child(i))) return true;
    return false;
}
}  // namespace

void EffectCleanup::Update() {
    // Counted before the test, so the first update always returns and the second is the earliest
    // that can destroy.
    if (++frames_ < 2 || StillGoing(Host())) return;
    Destroy(Host());
}

}  // namespace knickets::kit
