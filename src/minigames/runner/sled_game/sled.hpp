#pragma once
// The sled: it rides right on its own, a held touch jumps it off the ground and spins it backwards in the
// air. Upside down in the air, or into a rock, it becomes a rolling snowball for a while, then blinks
// while no crash can happen. Angles are degrees about z; rates are per second.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/ray.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Animator;
class AudioSource;
class Collider2D;
class Drawable;
class ParticleSystem;
class Rigidbody2D;
}  // namespace engine

namespace knickets::sled_game {

class UpsideDown;

inline constexpr const char* GROUND_TAG = "Ground";
inline constexpr int BACKGROUND_LAYER = 8;  // the ground the sled's rays look for
inline constexpr engine::LayerMask BACKGROUND_MASK = 1u << BACKGROUND_LAYER;

class Sled : public engine::Component, public engine::CollisionHandler2D {
public:
    std::vector<engine::Ref<engine::Collider2D>> sledBaseColliders;
    std::vector<engine::Ref<engine::Animator>> knicketAnimators;
    engine::Ref<engine::Animator> currentKnicket;
    // Tuning, set by the scene (world units, seconds, degrees).
    float groundSpeed = 0;
    float airSpeed = 0;
    float maxVelocity = 0;
    float acceleration = 0;
    float selfRightSpeed = 0;
    float jumpForce = 0;
    float flipSpeed = 0;
    float rollSpeed = 0;
    engine::Ref<UpsideDown> upsideDown;
    engine::Ref<engine::Object> snowBall;
    engine::Ref<engine::Object> snowBallTrail;
    engine::Ref<engine::Object> snowBallExplode;
    float snowBallTime = 0;
    float snowBallScale = 0;
    float invulnerabilityTime = 0;
    std::vector<engine::Ref<engine::Drawable>> flashingRenderers;
    engine::ClipPtr slideLoop, jump, land, crash;
    std::vector<engine::ClipPtr> knicketVoices;
    engine::Ref<engine::AudioSource> slideAudioSource;
    engine::Ref<engine::Rigidbody2D> body2d;

    bool grounded = false;
    float speed = 0;
    float snowBallTimeLeft = 0;
    float invulnerableTimeLeft = 0;
    float airTime = 0;
    bool didFlip = false;
    bool started = false, stopping = false, stopped = false, landing = false;
    engine::Vec2 surfaceNormal{0, 1};
    bool jumpPressed = false;
    std::vector<engine::Ref<engine::ParticleSystem>> sledParticles;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void StartMoving();
    void StartStopping();
    void CompletelyStop();
    void EnableParticles(bool enabled);
    void Jump();
    void Flip();
    void SelfRight();
    void StopSpinning();
    void CheckAirTime();
    void PlayKnicketWoo(float chance);
    void StartSnowBall();
    void SnowBall();
    void ExitSnowBall();
    void LandSled();
    void GroundUpdate();
    void AirbourneUpdate();
    void EndGameUpdate();
    void Move();
    void TriggerStay2DGroundCheck();
    void TriggerExit2DGroundCheck();
    engine::Routine InvulnerableUpdate();
    void OnCollectGift() {}

    bool IsSnowBall() const { return snowBallTimeLeft > 0; }
    /// The body's angle folded into [0, 360).
    float ZAngle() const;

private:
    engine::Routine StopLater();
    void ShowRenderers(bool on);
    /// The slope's angle under the sled, or false when there is no ground within reach.
    bool SlopeBelow(float& degrees) const;
    void SlideVolumeTowards(float volume);
    /// Already leaving the snow from a jump.
    bool Springing() const;
    void Rider(const char* trigger);
};

}  // namespace knickets::sled_game
