/*
 * Builds short sounds, particle effects and scale animations from code. Sparkles, Confetti and
 * RayBurst start from Place, which gives the new object a RectTransform or a plain local position
 * depending on what its parent hangs under. Effects that end carry an EffectCleanup on their top
 * object; endless ones do not, and stay until something else removes them. PopIn and PopOut work
 * on an existing object and first stop the tweens running on it, so either may interrupt the
 * other.
 */
#include "scenery/kit/effects.hpp"

#include <cmath>

#include "engine/anim/tween.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/image.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "scenery/kit/effect_cleanup.hpp"
#include "scenery/kit/pictures.hpp"

namespace knickets::kit {

using namespace engine;

namespace {

constexpr float POP_IN_SECONDS = 0.38f;
constexpr float POP_OUT_SECONDS = 0.22f;
constexpr float WOBBLE = 0.07f;  // of the size
constexpr float WOBBLE_SECONDS = 0.3f;
constexpr float RAY_TURN_SECONDS = 24;  // one slow turn
constexpr int CONFETTI_PER_TONE = 12;

bool OnInterface(const Object& parent) {
    return parent.GetInParent<RectTransform>() != nullptr;
}

/// A child at `at`: by its anchored position on the interface, by its local position in the world.
Object& Place(Object& parent, const std::string& name, Vec3 at) {
    Object& o = parent.AddChild(name);
    if (OnInterface(parent)) {
        auto& rect = o.Add<RectTransform>();
        rect.anchoredPosition = {at.x, at.y};
        rect.sizeDelta = {0, 0};
        rect.Apply();
    } else {
        o.transform.SetLocalPosition(at);
    }
    return o;
}

}  // namespace

void PlayEffect(const std::string& name, float pitch, float volume) {
    const ClipPtr clip = AudioClip::Load("Audio/Effects/" + name);
    if (!clip) return;
    // The sound gets a root object of its own in the active scene, so hiding or destroying
    // whatever asked for it does not cut it short.
    Object& o = SceneManager::Active().CreateRoot("Sound " + name);
    auto& source = o.Add<AudioSource>();
    source.Play(clip, volume, false);
    source.SetPitch(pitch);
    o.Add<EffectCleanup>();
}

Object& Sparkles(Object& parent, Vec3 at, float radius, float seconds) {
    Object& o = Place(parent, "Sparkles", at);
    auto& fx = o.Add<ParticleSystem>();
    fx.sprite = Sprites::Get("Interface/sparkle.png");
    // With 0 or less the system loops, the duration falls back to 1, and no cleanup is added
    // below.
    fx.loop = seconds <= 0;
    fx.duration = seconds > 0 ? seconds : 1;
    fx.shape = ParticleSystem::Shape::Sphere;
    fx.shapeRadius = radius;
    fx.startLifetime = {0.7f, 1.3f};
    // Speed and size follow the radius, so the effect looks alike at any scale: a radius of 10
    // gives stars of 1.4 to 3.
    fx.startSpeed = {radius * 0.05f, radius * 0.2f};
    fx.startSize = {radius * 0.14f, radius * 0.3f};
    fx.startRotation = {0, 45};
    fx.angularVelocity = {-40, 40};
    fx.startColor = {Paper(), Color{1, 1, 1, 1}};  // the star keeps its own gold
    fx.rateOverTime = 14;
    fx.useUnscaledTime = true;
    // A twinkle: in, a dip, a flash, out.
    fx.sizeOverLifetime.keys = {{0, 0}, {0.25f, 1}, {0.5f, 0.45f}, {0.7f, 1}, {1, 0}};
    fx.Play();
    if (seconds > 0) o.Add<EffectCleanup>();
    return o;
}

Object& Confetti(Object& parent, Vec3 at, float scale) {
    Object& o = Place(parent, "Confetti", at);
    const SpriteRef strip = PaperStrip();
    const bool ui = OnInterface(parent);
    constexpr Tone tones[] = {Tone::Pink, Tone::Mint, Tone::Sky, Tone::Lemon, Tone::Grape, Tone::Peach};
    // The six tones take seeds 7 to 12, so no two share one, and every call uses the same six.
    uint32_t seed = 7;
    for (Tone tone : tones) {
        Object& piece = o.AddChild("Tone");
        if (ui) piece.Add<RectTransform>().sizeDelta = {0, 0};
        auto& fx = piece.Add<ParticleSystem>();
        fx.sprite = strip;
        fx.loop = false;
        fx.duration = 0.1f;
        fx.rateOverTime = 0;
        // All strips leave at time 0: 12 in each of six tones, 72 in all.
        fx.bursts = {{0, CONFETTI_PER_TONE}};
        fx.shape = ParticleSystem::Shape::Cone;
        fx.shapeAngle = 38;
        fx.shapeRadius = scale * 0.5f;
        fx.startLifetime = {1.8f, 2.6f};
        fx.startSpeed = {scale * 14, scale * 26};
        fx.startSize = {scale * 0.7f, scale};
        fx.startRotation = {0, 360};
        fx.angularVelocity = {-360, 360};
        // Gravity grows with scale as the start speed does, so the arc keeps its shape: twice the
        // scale flies twice as high in the same time.
        fx.gravityModifier = scale * 0.9f;
        // Both ends of the range are the same colour, which keeps each strip a pure tone; that is
        // why every tone has its own system.
        fx.startColor = {Colours(tone).main, Colours(tone).main};
        fx.colorOverLifetime.keys = {{0, Color{1, 1, 1, 1}}, {0.8f, Color{1, 1, 1, 1}}, {1, Color{1, 1, 1, 0}}};
        fx.randomSeed = seed++;
        fx.useUnscaledTime = true;
        fx.Play();
    }
    // This object has no particles itself; the cleanup finds them in the six children and waits
    // for the last.
    o.Add<EffectCleanup>();
    return o;
}

Object& RayBurst(Object& parent, Vec3 at, float radius, Tone tone) {
    Object& o = Place(parent, "RayBurst", at);
    const SpriteRef rays = Rays();
    const Color colour = Colours(tone).tint;
    if (OnInterface(parent)) {
        o.Get<RectTransform>()->sizeDelta = {radius * 2, radius * 2};
        auto& image = o.Add<UiImage>();
        image.sprite = rays;
        image.color = colour;
        image.raycastTarget = false;
    } else {
        auto& sprite = o.Add<SpriteRenderer>();
        sprite.sprite = rays;
        sprite.color = colour;
        // Scales the picture from its natural width to twice the radius: 400 pixels at 100 per
        // unit is 4 units, so a radius of 3 gives 6 / 4 = 1.5.
        o.transform.SetLocalScale(Vec3{radius * 2 / (rays->size.x / rays->pixelsPerUnit)});
        o.transform.SetLocalEuler({0, 180, 0});  // sprites face -z; turn them to the street
    }
    // The turn is added to the present angles, so the half turn given to a world sprite is kept. A
    // full 360 ends where it began, and the loop shows no jump.
    const Vec3 euler = o.transform.LocalEuler();
    Tween::LocalRotate(o, euler + Vec3{0, 0, 360}, RAY_TURN_SECONDS, Ease::Linear).SetLoops(-1).SetIgnoreTimeScale();
    return o;
}

Tween& PopIn(Object& target) {
    target.SetActive(true);
    // Stops a PopOut still under way, which would otherwise go on to switch the target off.
    Tweens::Kill(target);
    target.transform.SetLocalScale(Vec3{0.01f});
    PlayEffect("pop-in");
    // It springs past its size, then wobbles like jelly: wider and shorter, then back.
    Ref<Object> ref(target);
    return Tween::Scale(target, 1.f, POP_IN_SECONDS, Ease::OutBack).SetIgnoreTimeScale().OnComplete([ref] {
        if (ref) Tween::PunchScale(ref, {WOBBLE, -WOBBLE, 0}, WOBBLE_SECONDS, 4, 0.5f).SetIgnoreTimeScale();
    });
}

Tween& PopOut(Object& target) {
    Tweens::Kill(target);
    PlayEffect("pop-out");
    Ref<Object> ref(target);
    return Tween::Scale(target, 0.01f, POP_OUT_SECONDS, Ease::InBack).SetIgnoreTimeScale().OnComplete([ref] {
        if (ref) {
            ref->SetActive(false);
            // Restored once the target is off, so that a plain SetActive(true) later shows it at
            // full size and not at 0.01.
            ref->transform.SetLocalScale(Vec3{1});
        }
    });
}

}  // namespace knickets::kit
