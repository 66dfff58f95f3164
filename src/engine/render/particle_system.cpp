/*
 * Runs particle effects from birth to drawing. Enabled systems enter themselves in a shared list,
 * and StepAll walks it, calling Simulate, which moves and ages the living particles, removes the
 * expired and then makes new ones through Emit and Spawn. Draw and DrawInCanvas turn the same
 * particles into quads for the Batch, one facing the camera, the other in the canvas plane.
 * Positions are held in the object's space or the world's according to simulationSpace, so
 * whatever reads them has to convert to match.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/render/batch.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gpu.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;

// Holds plain pointers and owns nothing: OnEnable adds an entry and OnDisable takes it out.
std::vector<ParticleSystem*>& Systems() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}

Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
}  // namespace

// Keys must be in rising time order. With keys (0, 0), (0.5, 1), (1, 0), t = 0.75 lies halfway
// between the last two and gives 0.5. Outside the keys the nearest end value holds, and two keys
// at one time make a sudden step.
float Curve::Evaluate(float t) const {
    if (keys.empty()) return 1;
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].first)
            return Lerp(keys[i - 1].second, keys[i].second, InverseLerp(keys[i - 1].first, keys[i].first, t));
    return keys.back().second;
}

Color Gradient::Evaluate(float t) const {
    // Opaque white leaves the start colour unchanged when the draw methods multiply by it.
    if (keys.empty()) return {1, 1, 1, 1};
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].first)
            return Mix(keys[i - 1].second, keys[i].second, InverseLerp(keys[i - 1].first, keys[i].first, t));
    return keys.back().second;
}

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* p : Host().GetAllInChildren<ParticleSystem>(true)) fn(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        if (!p.seeded_) {  // once, so the same seed gives the same effect, and repeats still vary
            p.random_.seed(p.randomSeed);
            p.seeded_ = true;
        }
        // Playing a system that is still emitting changes nothing; one that has stopped starts its
        // clock and bursts afresh, keeping any particles still alive.
        if (!p.emitting_) {
            p.time_ = 0;
            p.nextBurst_ = 0;
            p.emitDebt_ = 0;
        }
        p.playing_ = p.emitting_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForTree(withChildren, [clear](ParticleSystem& p) {
        p.emitting_ = false;
        if (clear) p.particles_.clear();
        // Particles left alive keep it playing until Simulate removes the last of them.
        p.playing_ = !p.particles_.empty();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    // Looks at the particles themselves, since Clear and KillOutside leave playing_ as it was
    // until the next Simulate.
    if (emitting_ || !particles_.empty()) return true;
    if (!withChildren) return false;
    for (ParticleSystem* p : Host().GetAllInChildren<ParticleSystem>(true))
        if (p != this && (p->emitting_ || !p->particles_.empty())) return true;
    return false;
}

// Advances the generator even when min equals max, so adding or reordering calls in Spawn changes
// what a given seed produces.
float ParticleSystem::Pick(FloatRange r) {
    return r.min + (r.max - r.min) * std::uniform_real_distribution<float>(0, 1)(random_);
}

void ParticleSystem::Spawn() {
    // At the cap a birth is dropped, not put off: Simulate has already taken it out of emitDebt_.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    constexpr float kDegrees = 3.14159265f / 180;
    const float angle = Pick({0, 2 * 3.14159265f});
    Vec3 offset{0}, direction{0, 1, 0};
    switch (shape) {
        case Shape::Point:
            break;
        case Shape::Sphere: {
            // An even pick of height, not of polar angle, spreads directions evenly over the
            // sphere instead of crowding the poles.
            const float z = Pick({-1, 1}), ring = std::sqrt(1 - z * z);
            direction = {ring * std::cos(angle), z, ring * std::sin(angle)};
            // The cube root fills the volume evenly: the inner half of the radius holds an eighth
            // of the space, and a pick of 0.125 gives 0.5.
            offset = direction * shapeRadius * std::cbrt(Pick({0, 1}));
            break;
        }
        case Shape::Cone: {
            const float spread = Pick({0, 1});
            // One pick sets both lean and distance, so particles at the rim lean the most. With
            // angle 25, radius 0.1 and a pick of 0.25, the tilt is 6.25 degrees and the distance
            // 0.05.
            const float tilt = shapeAngle * kDegrees * spread;
            direction = {std::sin(tilt) * std::cos(angle), std::cos(tilt), std::sin(tilt) * std::sin(angle)};
            offset = Vec3{std::cos(angle), 0, std::sin(angle)} * shapeRadius * std::sqrt(spread);
            break;
        }
        case Shape::Circle: {
            direction = {std::cos(angle), 0, std::sin(angle)};
            offset = direction * shapeRadius * std::sqrt(Pick({0, 1}));
            break;
        }
    }
    Particle p;
    p.position = offset;
    p.velocity = direction * Pick(startSpeed);
    if (simulationSpace == Space::World) {
        // Converted once at birth, so moving the object later does not drag the particle along.
        p.position = Xform().TransformPoint(offset);
        p.velocity = Xform().TransformDirection(p.velocity);
    }
    p.age = 0;
    // The floor keeps age / lifetime from dividing by zero when drawing.
    p.lifetime = std::max(0.01f, Pick(startLifetime));
    p.size = Pick(startSize);
    p.rotation = Pick(startRotation);
    p.spin = Pick(angularVelocity);
    // A single pick for all channels keeps the colour on the line between the two ends.
    p.color = Mix(startColor.min, startColor.max, Pick({0, 1}));
    particles_.push_back(p);
}

// Works without Play: the particles live out their time, but emitting_ stays as it was.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
    if (count > 0) playing_ = true;
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    // Gravity pulls down the world; in local space that is the object's own view of down.
    Vec3 gravity{0, -kGravity * gravityModifier, 0};
    if (simulationSpace == Space::Local) gravity = glm::conjugate(Xform().Rotation()) * gravity;
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        p.rotation += p.spin * seconds;
    }
    // Done before emitting, so the dead free room under maxParticles for this step's births, which
    // start at age 0.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting_) {
        time_ += seconds;
        const float active = time_ - startDelay;
        if (active >= 0) {
            // Bursts must be listed in time order, as a later one holds back those behind it.
            for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time <= active; ++nextBurst_)
                Emit(bursts[nextBurst_].count);
            // Counts just the time since the delay ended: with a delay of 1, a step of 0.1
            // reaching 1.04 and a rate of 10, it adds 0.4. The fraction is carried to later steps.
            emitDebt_ += rateOverTime * std::min(seconds, active);
            const int whole = static_cast<int>(emitDebt_);
            emitDebt_ -= static_cast<float>(whole);
            Emit(whole);
            if (active >= duration) {
                if (loop) {
                    // Keeps the overshoot and skips the delay on repeats: with duration 5 and
                    // delay 1, 6.02 becomes 1.02, which is 0.02 into the next round.
                    time_ -= duration;
                    nextBurst_ = 0;
                } else {
                    emitting_ = false;
                }
            }
        }
    }
    playing_ = emitting_ || !particles_.empty();
}

// Playing waits for Start, so that the code that added the effect can set it up first.
void ParticleSystem::Start() {
    started_ = true;
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    Systems().push_back(this);
    // Before Start has run, playing is left to it.
    if (started_ && playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    std::erase(Systems(), this);
}

void ParticleSystem::StepAll() {
    const std::vector<ParticleSystem*> systems = Systems();  // an effect may switch another off
    for (ParticleSystem* p : systems) {
        // Looks the pointer up in the live list before touching what it points to; a system
        // enabled during this pass waits for the next.
        if (std::find(Systems().begin(), Systems().end(), p) == Systems().end()) continue;
        p->Simulate(p->useUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
    }
}

int ParticleSystem::KillOutside(const Mat4& worldToBox) {
    // Local particles go through the world on their way into the box.
    const Mat4 toBox = simulationSpace == Space::Local ? worldToBox * Xform().LocalToWorld() : worldToBox;
    const size_t before = particles_.size();
    std::erase_if(particles_, [&](const Particle& p) {
        const Vec3 b = Vec3(toBox * Vec4(p.position, 1));
        return std::abs(b.x) > 0.5f || std::abs(b.y) > 0.5f || std::abs(b.z) > 0.5f;
    });
    return static_cast<int>(before - particles_.size());
}

bool ParticleSystem::InCanvas() const {
    return Host().GetInParent<Canvas>() != nullptr;
}

void ParticleSystem::Draw(const DrawView& view) {
    if (particles_.empty() || InCanvas()) return;
    const Mat4& toWorld = Xform().LocalToWorld();
    const Vec4 uv = sprite ? sprite->uv : Vec4{0, 0, 1, 1};
    const Texture* texture = sprite && sprite->texture ? sprite->texture.get() : gpu::SoftDot().get();
    // Takes the x scale alone, so a stretched object still gets square particles.
    const float scale = simulationSpace == Space::Local ? Xform().LossyScale().x : 1;
    for (const Particle& p : particles_) {
        const float t = p.age / p.lifetime;
        const float half = p.size * sizeOverLifetime.Evaluate(t) * scale / 2;
        const Color c = p.color;
        const Color over = colorOverLifetime.Evaluate(t);
        const Vec3 centre = simulationSpace == Space::Local ? Vec3(toWorld * Vec4(p.position, 1)) : p.position;
        const float r = glm::radians(p.rotation);
        // Turns both axes together about the view direction: at 90 degrees, right becomes the
        // view's up and up becomes its left.
        const Vec3 right = (view.right * std::cos(r) + view.up * std::sin(r)) * half;
        const Vec3 up = (view.up * std::cos(r) - view.right * std::sin(r)) * half;
        const Vec3 corners[4] = {centre - right - up, centre - right + up, centre + right + up, centre + right - up};
        Batch::Get().Quad(texture, corners, uv, PackColor({c.r * over.r, c.g * over.g, c.b * over.b, c.a * over.a}));
    }
}

void ParticleSystem::DrawInCanvas(const Mat4& localToTarget, float alpha) {
    if (particles_.empty()) return;
    // World particles are first brought back into the object's space, where localToTarget begins.
    // Size needs no separate scale, because the corners pass through this matrix too.
    const Mat4 toTarget = simulationSpace == Space::Local ? localToTarget : localToTarget * Xform().WorldToLocal();
    const Vec4 uv = sprite ? sprite->uv : Vec4{0, 0, 1, 1};
    const Texture* texture = sprite && sprite->texture ? sprite->texture.get() : gpu::SoftDot().get();
    for (const Particle& p : particles_) {
        const float t = p.age / p.lifetime;
        const float half = p.size * sizeOverLifetime.Evaluate(t) / 2;
        const Color over = colorOverLifetime.Evaluate(t);
        const float r = glm::radians(p.rotation);
        const Vec2 right = Vec2{std::cos(r), std::sin(r)} * half, up = Vec2{-std::sin(r), std::cos(r)} * half;
        const Vec2 c{p.position.x, p.position.y};
        Vec3 corners[4];
        const Vec2 local[4] = {c - right - up, c - right + up, c + right + up, c + right - up};
        for (int i = 0; i < 4; ++i) corners[i] = Vec3(toTarget * Vec4(local[i], p.position.z, 1));
        Batch::Get().Quad(
            texture, corners, uv,
            PackColor({p.color.r * over.r, p.color.g * over.g, p.color.b * over.b, p.color.a * over.a * alpha}));
    }
}

}  // namespace engine
