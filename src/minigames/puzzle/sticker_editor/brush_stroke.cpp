/*
 * Turns the movement of its object into evenly spaced particles. BrushTemplate builds an object
 * whose particle system emits nothing by itself; Begin then sizes it for its canvas and drops the
 * first particle, and LateUpdate emits the rest along the way moved since the frame before. Until
 * Begin has run, LateUpdate does nothing.
 */
#include "minigames/puzzle/sticker_editor/brush_stroke.hpp"

#include "engine/render/particle_system.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"

namespace knickets::stationery_shop {

using namespace engine;

void BrushStroke::Begin(float scale) {
    last_ = Xform().Position();
    carried_ = 0;
    begun_ = true;
    // Scaled in place, like the sizes below, so a second Begin on the same stroke would scale them
    // all again.
    spacing *= scale;
    if (auto* particles = Host().Get<ParticleSystem>()) {
        // World-space particles are drawn in world units, which on a screen canvas are pixels.
        particles->startSize = FloatRange{particles->startSize.min * scale, particles->startSize.max * scale};
        particles->shapeRadius *= scale;
        particles->Play(false);
        particles->Emit(1);
    }
}

void BrushStroke::LateUpdate() {
    auto* particles = Host().Get<ParticleSystem>();
    if (!begun_ || !particles || spacing <= 0) return;
    const Vec3 now = Xform().Position();
    const float travel = glm::distance(now, last_);
    if (travel <= 0) return;
    // Particles along the way, evenly spaced, so a quick swipe leaves no gaps.
    float along = spacing - carried_;
    // With spacing 4, carried_ 3 and travel 10, particles fall at 1, 5 and 9; along ends at 13, so
    // carried_ becomes 10 - (13 - 4) = 1.
    while (along <= travel) {
        // Emission happens where the object stands, so it is walked through each point and put
        // back at the end.
        Xform().SetPosition(glm::mix(last_, now, along / travel));
        particles->Emit(1);
        along += spacing;
    }
    carried_ = travel - (along - spacing);
    Xform().SetPosition(now);
    last_ = now;
}

TemplateBuilder BrushTemplate(const BrushEffect& effect) {
    return [effect](Object& root) {
        auto& particles = root.Add<ParticleSystem>();
        particles.simulationSpace = ParticleSystem::Space::World;
        particles.playOnAwake = false;
        particles.loop = true;
        // No emission over time: every particle comes from an Emit call in BrushStroke.
        particles.rateOverTime = 0;
        particles.startSpeed = 0;
        particles.startLifetime = BrushStroke::LIFETIME;
        particles.startSize = FloatRange{effect.size * 0.8f, effect.size};
        particles.startRotation = FloatRange{0, 360};
        particles.startColor = ColorRange{effect.from, effect.to};
        particles.shape = ParticleSystem::Shape::Sphere;
        particles.shapeRadius = effect.spread;
        particles.maxParticles = BrushStroke::MAX_PARTICLES;
        if (!effect.picture.empty()) particles.sprite = Sprites::Find(effect.picture);
        root.Add<BrushStroke>().spacing = effect.spacing;
    };
}

}  // namespace knickets::stationery_shop
