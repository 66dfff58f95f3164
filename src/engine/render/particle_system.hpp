#pragma once
// Sparkles, confetti, puffs: many small sprites born from an emitter, each living for a while.
// Works in the world (facing the camera) and inside interface canvases (in the canvas plane, in
// interface units). Particles have their own random generator, so effects never shift the game's draws.
#include <random>
#include <vector>

#include "engine/render/canvas_drawer.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

struct FloatRange {
    float min = 0, max = 0;
    FloatRange() = default;
    FloatRange(float v) : min(v), max(v) {}
    FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

struct ColorRange {
    Color min{1, 1, 1, 1}, max{1, 1, 1, 1};
    ColorRange() = default;
    ColorRange(Color c) : min(c), max(c) {}
    ColorRange(Color lo, Color hi) : min(lo), max(hi) {}
};

/// Keys of (time 0..1, value), linear between; empty means 1 throughout.
struct Curve {
    std::vector<std::pair<float, float>> keys;
    float Evaluate(float t) const;
};
struct Gradient {
    std::vector<std::pair<float, Color>> keys;
    Color Evaluate(float t) const;
};

class ParticleSystem : public Drawable, public CanvasDrawn {
public:
    enum class Space { Local, World };
    /// Where particles are born; Cone and Circle throw them along the object's up (+y).
    enum class Shape { Point, Sphere, Cone, Circle };
    struct Burst {
        float time = 0;
        int count = 10;
    };

    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;  // plays from Start, and again on each later enable
    float startDelay = 0;
    FloatRange startLifetime{1};
    FloatRange startSpeed{2};
    FloatRange startSize{0.2f};
    FloatRange startRotation{0};    // degrees
    FloatRange angularVelocity{0};  // degrees per second
    ColorRange startColor;
    float gravityModifier = 0;  // times 9.81 downwards
    Space simulationSpace = Space::Local;
    bool useUnscaledTime = false;
    int maxParticles = 500;
    float rateOverTime = 10;  // per second
    std::vector<Burst> bursts;
    Shape shape = Shape::Cone;
    float shapeRadius = 0.1f;
    float shapeAngle = 25;  // degrees
    Curve sizeOverLifetime;
    Gradient colorOverLifetime;
    SpriteRef sprite;  // null: a soft round dot
    uint32_t randomSeed = 1;

    void Play(bool withChildren = true);
    /// Stops emitting; with `clear` the living particles vanish too.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    void Emit(int count);
    /// Moves the effect on by `seconds` as a frame would.
    void Simulate(float seconds);
    /// A kill box: particles whose place, in the box's space (`worldToBox`), lies outside -0.5..0.5 on any
    /// axis vanish. Returns how many did.
    int KillOutside(const Mat4& worldToBox);

    bool IsPlaying() const { return playing_; }
    /// Still emitting or showing particles; with children, any particle system below counts too.
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    float Time() const { return time_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(const DrawView& view) override;
    void DrawInCanvas(const Mat4& localToTarget, float alpha) override;

    /// Moves every enabled particle system by one frame; the renderer's Layout step calls it.
    static void StepAll();

private:
    struct Particle {
        Vec3 position, velocity;
        float age, lifetime, size, rotation, spin;
        Color color;
    };
    float Pick(FloatRange r);
    void Spawn();
    template <class F>
    void ForTree(bool withChildren, F&& fn);
    bool InCanvas() const;

    std::vector<Particle> particles_;
    std::minstd_rand random_{1};
    bool started_ = false;
    bool seeded_ = false;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0;
    float emitDebt_ = 0;
    size_t nextBurst_ = 0;
};

}  // namespace engine
