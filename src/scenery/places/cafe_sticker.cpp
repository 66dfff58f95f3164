/*
 * Each late update turns the figure square to the world, then reads its motion from an enabled
 * agent or, failing that, from the walker. That one reading drives both the mirroring of the art
 * and the animator's walking flag. The last dance state is remembered, so a celebration is
 * triggered once, as a dance begins.
 */
#include "scenery/places/cafe_sticker.hpp"

#include <cmath>

#include "engine/anim/animator.hpp"
#include "scenery/kit/figure.hpp"

namespace knickets::scenery {

void CafeSticker::LateUpdate() {
    engine::Object* f = figure.Get();
    if (!f) return;
    // The figure's parent may be turned (a doll's body, the object itself): undo all of it.
    const engine::Quat parentTurn = f->Parent() ? f->Parent()->transform.Rotation() : engine::Quat{1, 0, 0, 0};
    f->transform.SetLocalRotation(glm::inverse(parentTurn));
    bool walking = false;
    float direction = 0;
    if (engine::NavAgent* a = agent.Get(); a && a->Enabled()) {
        const engine::Vec3 v = a->Velocity();
        walking = glm::length(v) > WALKING_SPEED;
        direction = v.x;
    } else if (HubKnicket* w = walker.Get()) {
        walking = w->isWalking && !w->forceIdle && w->Enabled();
        direction = static_cast<float>(w->walkDirection);
    }
    // Standing still skips this, so the figure keeps the way it last faced.
    if (engine::Object* art = f->Find("Rig/Art"); art && walking && std::abs(direction) > 0.01f) {
        engine::Vec3 scale = art->transform.LocalScale();
        // The absolute value stops repeated flips: x at -1 with direction 2 becomes 1 and stays 1.
        scale.x = std::abs(scale.x) * (direction > 0 ? 1.f : -1.f);
        art->transform.SetLocalScale(scale);
    }
    if (engine::Animator* a = kit::FigureAnimator(*f)) {
        a->SetBool(kit::WALKING, walking);
        if (HubKnicket* w = walker.Get()) {
            if (w->dancing && !wasDancing_) a->SetTrigger(w->Reaction() == 0 ? kit::CELEBRATE_SHORT : kit::CELEBRATE);
            wasDancing_ = w->dancing;
        }
    }
}

}  // namespace knickets::scenery
