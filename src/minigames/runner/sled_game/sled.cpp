/*
 * Drives the sled through a run: sliding, jumping, flipping, crashing into a snowball and stopping
 * at the finish. Update only reads the touch and mutes the slide sound; FixedUpdate does the
 * physics, choosing one state handler a step and then letting Move keep up the speed. The ground
 * check's calls set grounded and landing, and named trigger zones start a crash, a rock jump or
 * the finish. Timers and flags such as airTime, didFlip and invulnerableTimeLeft carry the story
 * from one handler to the next, so the order in which they are set and cleared matters.
 */
#include "minigames/runner/sled_game/sled.hpp"

#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/object.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/input/input_helper.hpp"
#include "framework/services/master_controller.hpp"
#include "minigames/runner/sled_game/sled_game_controller.hpp"
#include "minigames/runner/sled_game/sled_triggers.hpp"

namespace knickets::sled_game {

using namespace engine;

namespace {
constexpr float AIR_TIME_FOR_JUMP = 0.25f;       // seconds off the ground before it counts as a jump
constexpr float RAY_LENGTH = 100;                // world units
constexpr float FLIP_FROM = 100, FLIP_TO = 180;  // the sled is over on its back in this band
constexpr float TURNED_FROM = 90, TURNED_TO = 300;
constexpr float SPIN_SETTLE = 5;  // per second, towards the wanted spin
constexpr float SLIDE_FADE = 5;
constexpr float SELF_RIGHT_ABOVE = 50;  // degrees per second: a faster spin is left alone
constexpr float EXIT_LIFT = 2;          // world units up when the snowball ends
constexpr float BLINK_ON = 0.2f, BLINK_OFF = 0.05f;
constexpr float SLOW_ENOUGH = 15;     // the finish: below this on the ground, the sled stops
constexpr float FINISH_DRAG = 0.99f;  // kept each step while stopping
constexpr float STOP_AFTER = 2.5f;
constexpr float SNOWBALL_GROW = 10;
constexpr float CRASH_VOLUME = 0.5f;
constexpr float SPRING_SHARE = 0.5f;  // of a jump's push: leaving the snow this fast, the sled has jumped

// Brings an angle into 0 to 360. fmod keeps the sign, so -30 stays -30 and needs the added turn to
// become 330.
float Folded(float degrees) {
    const float a = std::fmod(degrees, 360.f);
    return a < 0 ? a + 360 : a;
}

/// From `from` part way to `to`, the shorter way round.
float LerpAngleShortest(float from, float to, float t) {
    // From 350 to 10 the raw gap is -340, which becomes 20, so half way gives 360 and not 180. The
    // result is left unfolded to stay continuous with a body that has turned several times.
    float gap = std::fmod(to - from, 360.f);
    if (gap > 180) gap -= 360;
    if (gap < -180) gap += 360;
    return from + gap * Clamp01(t);
}

/// The slope under a ground normal, in degrees: 0 flat, positive rising to the right.
float SlopeOf(Vec2 n) {
    // A normal of (-0.5, 0.87) gives 60 - 90 = -30, and its leftward lean turns that into 30,
    // rising to the right. The clamp keeps a rounding error just past 1 from making asin return
    // NaN.
    const float a = glm::degrees(std::asin(std::clamp(n.y, -1.f, 1.f))) - 90;
    return n.x < 0 ? -a : a;
}

bool RoundRunning() {
    const SledGameController* game = SledGameController::Instance();
    return game && game->IsGameRunning();
}

bool Paused() {
    const MasterController* master = MasterController::Instance();
    return master && master->GamePaused();
}
}  // namespace

float Sled::ZAngle() const {
    return Folded(body2d ? body2d->Rotation() : 0);
}

// The slide loop starts playing silently, and StartMoving only has to raise its volume. One rider
// is drawn at random and the others are switched off.
void Sled::Start() {
    body2d = Host().Get<Rigidbody2D>();
    if (slideAudioSource) {
        slideAudioSource->SetClip(slideLoop);
        slideAudioSource->SetLoop(true);
        slideAudioSource->SetVolume(0);
        slideAudioSource->Play();
    }
    if (!knicketAnimators.empty()) {
        currentKnicket = knicketAnimators[Random::Range(0, static_cast<int>(knicketAnimators.size()))];
        for (const Ref<Animator>& rider : knicketAnimators)
            if (rider && rider != currentKnicket) rider->Host().SetActive(false);
    }
    sledParticles.clear();
    // The snowball's explosion is left out of the list, so switching the snow spray on and off
    // does not touch it.
    for (ParticleSystem* spray : Host().GetAllInChildren<ParticleSystem>())
        if (!snowBallExplode || !spray->Host().IsChildOf(*snowBallExplode)) sledParticles.push_back(*spray);
    flashingRenderers.clear();
    for (Drawable* drawable : Host().GetAllInChildren<Drawable>()) flashingRenderers.push_back(*drawable);
    EnableParticles(false);
}

void Sled::Update() {
    if (!RoundRunning()) {
        if (slideAudioSource) slideAudioSource->SetMute(true);
        jumpPressed = false;
        return;
    }
    if (slideAudioSource) slideAudioSource->SetMute(Paused());
    // The pause menu's buttons are touches too: none of them may jump the sled.
    jumpPressed = !Paused() && Input::PointerDown() && !InputHelper::IsPointerOverUI();
}

void Sled::FixedUpdate() {
    if (!body2d || !RoundRunning()) return;
    RaycastHit2D hit;
    // A ray that finds no ground leaves the last normal in place, and Jump and Springing go on
    // using it.
    if (Physics2D::Raycast(Vec2(Xform().Position()), {0, -1}, hit, RAY_LENGTH, BACKGROUND_MASK))
        surfaceNormal = hit.normal;
    if (started && !stopped) {
        // The order is a priority. The finish comes first so that a crash cannot interrupt it, and
        // landing comes before the ground state so that LandSled gets its one step when the sled
        // touches down.
        const bool head = upsideDown && upsideDown->upsideDown;
        if (stopping)
            EndGameUpdate();
        else if (head && !grounded)
            StartSnowBall();
        else if (landing)
            LandSled();
        else if (IsSnowBall())
            SnowBall();
        else if (grounded)
            GroundUpdate();
        else
            AirbourneUpdate();
        if (invulnerableTimeLeft > 0) invulnerableTimeLeft -= Time::FixedDelta();
        // Move would hold the speed up against the drag of EndGameUpdate, so it is left out once
        // the sled is stopping.
        if (!stopping) Move();
    } else if (!IsSnowBall()) {
        const float z = ZAngle();
        if (z > TURNED_FROM && z < TURNED_TO) Flip();  // a stopped sled keeps turning until it is upright
    }
}

void Sled::StartMoving() {
    started = true;
    if (body2d) body2d->SetConstraints(FREEZE_2D_NONE);
    if (slideAudioSource) slideAudioSource->SetVolume(1);
    EnableParticles(true);
}

void Sled::StartStopping() {
    // Leaving the snowball starts a spell of invulnerability, so this has to come before the line
    // that clears it. Otherwise the sled would go on blinking past the finish.
    if (IsSnowBall()) ExitSnowBall();
    invulnerableTimeLeft = 0;
    groundSpeed = airSpeed = 0;
    stopping = true;
}

void Sled::CompletelyStop() {
    if (body2d) {
        body2d->SetVelocity({0, 0});
        body2d->SetAngularVelocity(0);
        // Only sideways movement is frozen, so the sled can still sink onto the snow and finish
        // turning upright.
        body2d->SetConstraints(FREEZE_2D_POSITION_X);
    }
    EnableParticles(false);
}

void Sled::EnableParticles(bool enabled) {
    for (const Ref<ParticleSystem>& spray : sledParticles) {
        if (!spray) continue;
        if (enabled)
            spray->Play();
        else
            spray->Stop();
    }
}

void Sled::Jump() {
    QFAudioManager::Play(jump);
    // The push is added to the current velocity along the ground's normal, so a jump from a slope
    // leans away from it and keeps the speed already gained.
    if (body2d) body2d->SetVelocity(body2d->Velocity() + Normalized(surfaceNormal) * jumpForce);
}

// Eases the spin towards flipSpeed instead of setting it; with a step of 0.02 seconds each call
// closes a tenth of the gap. Once the angle has been between 100 and 180 the flip is remembered
// until LandSled rewards it or a crash clears it.
void Sled::Flip() {
    if (!body2d) return;
    const float step = Time::FixedDelta();
    body2d->SetAngularVelocity(Lerp(body2d->AngularVelocity(), flipSpeed, step * SPIN_SETTLE));
    const float z = ZAngle();
    if (!didFlip && z > FLIP_FROM && z < FLIP_TO) {
        didFlip = true;
        Log::Info("didFlip = true");
    }
}

// Returns false and leaves the output untouched when there is no ground below.
bool Sled::SlopeBelow(float& degrees) const {
    RaycastHit2D hit;
    if (!Physics2D::Raycast(Vec2(Xform().Position()), {0, -1}, hit, RAY_LENGTH, BACKGROUND_MASK)) return false;
    degrees = SlopeOf(hit.normal);
    return true;
}

void Sled::SelfRight() {
    if (!body2d || body2d->AngularVelocity() > SELF_RIGHT_ABOVE) return;
    float target = 0;
    if (!SlopeBelow(target)) return;
    body2d->MoveRotation(LerpAngleShortest(body2d->Rotation(), target, selfRightSpeed * Time::FixedDelta()));
}

void Sled::StopSpinning() {
    if (body2d) body2d->SetAngularVelocity(Lerp(body2d->AngularVelocity(), 0, Time::FixedDelta() * SPIN_SETTLE));
}

// Acts once per flight, in the step where airTime crosses the limit. After that the first test
// returns early until TriggerExit2DGroundCheck sets the time back to zero.
void Sled::CheckAirTime() {
    if (airTime >= AIR_TIME_FOR_JUMP || grounded || IsSnowBall()) return;
    airTime += Time::FixedDelta();
    if (airTime < AIR_TIME_FOR_JUMP) return;
    PlayKnicketWoo(0.33f);
    if (currentKnicket) {
        currentKnicket->SetTrigger("StartJump");
        // LandSled sets "ExitJump" even after a hop too short to start the jump animation. A
        // leftover one would end this jump at once.
        currentKnicket->ResetTrigger("ExitJump");
    }
}

void Sled::PlayKnicketWoo(float chance) {
    if (knicketVoices.empty() || Random::Value() > chance) return;
    QFAudioManager::Play(knicketVoices[Random::Range(0, static_cast<int>(knicketVoices.size()))]);
}

void Sled::StartSnowBall() {
    // Both the upside-down check and a rock can call this, even several times over, so a running
    // snowball or a fresh recovery ignores it.
    if (IsSnowBall() || invulnerableTimeLeft > 0) return;
    if (SledGameController* game = SledGameController::Instance()) game->OnSledCrash();
    Log::Info("crash");
    didFlip = false;
    QFAudioManager::Play(crash, false, CRASH_VOLUME);
    for (const Ref<Collider2D>& solid : sledBaseColliders)
        if (solid) solid->SetEnabled(false);
    if (upsideDown) {
        // The flag is cleared by hand as its object is switched off, so an old reading cannot
        // start another crash when ExitSnowBall brings it back.
        upsideDown->upsideDown = false;
        upsideDown->Host().SetActive(false);
    }
    if (snowBall) {
        snowBall->transform.SetLocalScale(Vec3{0});  // it grows from nothing
        snowBall->SetActive(true);
    }
    if (snowBallTrail) snowBallTrail->SetActive(true);
    if (snowBallExplode) {
        // Switching it off first makes the effect start over even if it was still active from the
        // last time.
        snowBallExplode->SetActive(false);
        snowBallExplode->SetActive(true);
    }
    snowBallTimeLeft = snowBallTime;
    Rider("StartSnowBall");
    landing = false;
}

void Sled::SnowBall() {
    const float step = Time::FixedDelta();
    snowBallTimeLeft -= step;
    if (snowBallTimeLeft <= 0) {
        ExitSnowBall();
        return;
    }
    // Negative torque turns the ball clockwise for a positive rollSpeed, which rolls it to the
    // right.
    if (body2d) body2d->AddTorque(-rollSpeed * step);
    if (snowBall)
        snowBall->transform.SetLocalScale(
            Lerp(snowBall->transform.LocalScale(), Vec3{snowBallScale}, step * SNOWBALL_GROW));
}

void Sled::ExitSnowBall() {
    snowBallTimeLeft = 0;
    for (const Ref<Collider2D>& solid : sledBaseColliders)
        if (solid) solid->SetEnabled(true);
    if (body2d) body2d->SetAngularVelocity(0);
    // Lifts the sled clear and lays it along the slope, or flat if no ground is found, so that the
    // base colliders just switched on do not start out buried in the snow.
    Xform().SetPosition(Xform().Position() + Vec3{0, EXIT_LIFT, 0});
    float slope = 0;
    Xform().SetEuler({0, 0, SlopeBelow(slope) ? slope : 0});
    // Must be set before the routine starts, since its loop ends as soon as no time is left.
    invulnerableTimeLeft = invulnerabilityTime;
    StartRoutine(InvulnerableUpdate());
    if (upsideDown) upsideDown->Host().SetActive(true);
    if (snowBallExplode) {
        snowBallExplode->SetActive(false);
        snowBallExplode->SetActive(true);
    }
    if (snowBallTrail) snowBallTrail->SetActive(false);
    if (snowBall) snowBall->SetActive(false);
    Rider("ExitSnowBall");
}

// Only does the blinking; the time itself runs down in FixedUpdate. Each round shows the sled for
// 0.2 seconds and hides it for 0.05, and the last call makes sure it ends up visible.
Routine Sled::InvulnerableUpdate() {
    while (invulnerableTimeLeft > 0) {
        ShowRenderers(true);
        co_await wait::Seconds{BLINK_ON};
        ShowRenderers(false);
        co_await wait::Seconds{BLINK_OFF};
    }
    ShowRenderers(true);
}

void Sled::ShowRenderers(bool on) {
    for (const Ref<Drawable>& drawable : flashingRenderers)
        if (drawable) drawable->SetEnabled(on);
}

void Sled::LandSled() {
    if (didFlip) {
        if (SledGameController* game = SledGameController::Instance()) game->OnDoFlip();
        PlayKnicketWoo(0.7f);
    }
    didFlip = false;
    Rider("ExitJump");
    // airTime still holds the whole flight here, as it is reset on leaving the ground and not on
    // landing. Small bumps stay silent.
    if (airTime >= AIR_TIME_FOR_JUMP) QFAudioManager::Play(land);
    landing = false;
}

void Sled::GroundUpdate() {
    SlideVolumeTowards(1);
    if (jumpPressed && !Springing()) Jump();
}

bool Sled::Springing() const {
    // The ground feeler notices a step late that the sled has left the snow; without this a held touch
    // pushed twice or three times, and a jump's height was down to chance.
    return body2d && glm::dot(body2d->Velocity(), Normalized(surfaceNormal)) > jumpForce * SPRING_SHARE;
}

// A touch spins the sled, falling without one turns it to match the slope below, and rising
// without one lets the spin die down.
void Sled::AirbourneUpdate() {
    SlideVolumeTowards(0);
    CheckAirTime();
    if (jumpPressed)
        Flip();
    else if (body2d && body2d->Velocity().y < 0)
        SelfRight();
    else
        StopSpinning();
}

void Sled::EndGameUpdate() {
    if (!body2d) return;
    const float z = ZAngle();
    if (z > TURNED_FROM && z < TURNED_TO) Flip();
    SlideVolumeTowards(1);
    // On the flat, with nothing else acting, a sled at 30 needs 69 steps to drop below 15. One
    // still in the air goes on waiting until it is grounded.
    body2d->SetVelocity(body2d->Velocity() * FINISH_DRAG);
    if (body2d->Velocity().x >= SLOW_ENOUGH || !grounded) return;
    if (slideAudioSource) slideAudioSource->SetVolume(0);
    body2d->SetVelocity({SLOW_ENOUGH, 0});
    // Ends the calls to this method, so the game is told of the finish only once. The sled then
    // slides on at 15 until StopLater halts it.
    stopped = true;
    Rider("Spinout");
    PlayKnicketWoo(1);
    if (SledGameController* game = SledGameController::Instance()) game->OnGameComplete();
    StartRoutine(StopLater());
}

Routine Sled::StopLater() {
    co_await wait::Seconds{STOP_AFTER};
    CompletelyStop();
}

void Sled::Move() {
    if (!body2d) return;
    speed = Lerp(speed, grounded ? groundSpeed : airSpeed, Time::FixedDelta() * acceleration);
    Vec2 v = body2d->Velocity();
    // The wanted speed is a floor and not a target: at a speed of 20, a sled doing 12 is raised to
    // 20 while one doing 26 downhill keeps it. Only maxVelocity, on the whole vector, holds it
    // back.
    v.x = std::max(v.x, speed);
    if (glm::length(v) > maxVelocity) v = Normalized(v) * maxVelocity;
    body2d->SetVelocity(v);
}

// Only the first call after a flight sets landing; later ones merely confirm the contact. A
// snowball touching down does not count as a landing.
void Sled::TriggerStay2DGroundCheck() {
    if (!grounded) {
        if (!IsSnowBall()) landing = true;
        if (started) EnableParticles(true);
    }
    grounded = true;
}

void Sled::TriggerExit2DGroundCheck() {
    EnableParticles(false);
    grounded = false;
    airTime = 0;
}

void Sled::OnTriggerEnter2D(Collider2D& other) {
    // Zones are told apart by their object's name, so renaming one in the scene silently switches
    // off its effect.
    const std::string& name = other.Host().name;
    if (name == "EndGameTrigger") {
        StartStopping();
    } else if (name == "SkiRockTop") {
        if (!grounded && !IsSnowBall()) Jump();
    } else if (name == "SkiRock") {
        StartSnowBall();
    } else if (name == "DisableJumpTrigger") {
        // Nothing in the sled's own code sets the force back, so later jumps add no push.
        jumpForce = 0;
    }
}

void Sled::SlideVolumeTowards(float volume) {
    if (slideAudioSource)
        slideAudioSource->SetVolume(Lerp(slideAudioSource->Volume(), volume, Time::FixedDelta() * SLIDE_FADE));
}

void Sled::Rider(const char* trigger) {
    if (currentKnicket) currentKnicket->SetTrigger(trigger);
}

}  // namespace knickets::sled_game
