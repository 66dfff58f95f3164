// Party Street: a lilac evening with strings of lights, lamps aglow, balloons sailing over, and fireworks
// bursting above the roofs.
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "hub/decor/fire_works_manager.hpp"
#include "scenery/places/more_streets.hpp"
#include "scenery/places/street_pieces.hpp"
#include "scenery/places/street_scene.hpp"

namespace knickets::scenery {

using engine::Color;
using engine::Vec3;
using kit::Tone;

namespace party_street {
constexpr int FIREWORKS = 3;
constexpr float FIREWORK_HEIGHT = 5.8f;
constexpr float FIREWORK_DEPTH = -4;
constexpr float STRING_HEIGHT = 4.7f;
constexpr float SHOP_GAP = 2.3f;       // from a shop's middle to the gap beside it
constexpr float STRING_DEPTH = -1.2f;  // behind the shops, so the toppers stand in front

/// One burst of coloured stars, fired when the manager says.
engine::ParticleSystem& Firework(engine::Object& parent, int i) {
    // The tone wraps with i % 4; with FIREWORKS at 3 the indices 0 to 2 give Pink, Lemon and Mint,
    // and Sky would need a fourth launcher.
    const Tone tones[] = {Tone::Pink, Tone::Lemon, Tone::Mint, Tone::Sky};
    engine::Object& o = parent.AddChild("Firework" + std::to_string(i));
    auto& fx = o.Add<engine::ParticleSystem>();
    fx.sprite = engine::Sprites::Get("Interface/sparkle.png");
    fx.shape = engine::ParticleSystem::Shape::Sphere;
    fx.shapeRadius = 0.1f;
    fx.duration = 0.2f;
    fx.rateOverTime = 0;
    // With the steady rate at zero, the stars all come from this burst: 60 at time 0. At 2.4 to
    // 3.2 units a second for 1.1 to 1.4 seconds, a star travels roughly 2.6 to 4.5 units before it
    // goes.
    fx.bursts = {{0, 60}};
    fx.startLifetime = {1.1f, 1.4f};
    fx.startSpeed = {2.4f, 3.2f};
    fx.startSize = {0.45f, 0.7f};
    fx.gravityModifier = 0.05f;
    fx.simulationSpace = engine::ParticleSystem::Space::World;
    const kit::ToneColours& c = kit::Colours(tones[i % 4]);
    fx.startColor = {c.main, c.tint};
    // Keys are fractions of a star's life: it starts at 0.4 of its size, is full at 20%, about
    // 0.22 to 0.28 seconds in, then shrinks to nothing, so it does not vanish abruptly.
    fx.sizeOverLifetime.keys = {{0, 0.4f}, {0.2f, 1}, {1, 0}};
    return fx;
}

void Dress(const StreetSet& s) {
    const float half = s.width / 2;
    // Walks from the gap before the first shop to the gap after the last, towards smaller x, 4.6 a
    // step. With firstX 9.2 and lastX -9.2, lamps stand at 11.5, 6.9, 2.3, -2.3, -6.9 and -11.5.
    // The extra 1 in the limit matters: without it the last lamp would sit right on the strict
    // bound and could be dropped.
    for (float x = s.firstX + SHOP_GAP; x > s.lastX - SHOP_GAP - 1; x -= 2 * SHOP_GAP) {
        Lamp(s.set, {x, 0, 1.0f}, Tone::Grape, 2.6f);
        // Repeats the loop's own test for the next lamp, so the last lamp starts no string into
        // empty air: six lamps carry five strings. Change both limits together.
        if (x - 2 * SHOP_GAP > s.lastX - SHOP_GAP - 1)
            Bunting(s.set, {x, STRING_HEIGHT, STRING_DEPTH}, {x - 2 * SHOP_GAP, STRING_HEIGHT, STRING_DEPTH},
                    {Tone::Lemon, Tone::Pink, Tone::Sky, Tone::Mint, Tone::Peach});
    }
    Drifter(s.set, "Goods/balloon.png", {4, 6.4f, -3}, 1.1f, 0.4f, half, true);
    Drifter(s.set, "Goods/hot-air-balloon.png", {-7, 5.8f, -4}, 1.0f, 0.3f, half, false);
    Drifter(s.set, "Goods/party-popper.png", {-1, 6.9f, -5}, 0.7f, 0.22f, half, true);

    engine::Object& show = s.set.AddChild("Fireworks");
    auto& source = show.Add<engine::AudioSource>();
    source.SetVolume(0.5f);
    auto& fireworks = show.Add<FireWorksManager>();
    fireworks.delayOnFire = {1.2f, 3.4f};
    fireworks.delayAfterFire = 0.4f;
    fireworks.delayOnSound = 0.05f;
    fireworks.audioSource = source;
    fireworks.fireworkExplosions = {engine::AudioClip::Load("Audio/Effects/firework-pop"),
                                    engine::AudioClip::Load("Audio/Effects/firework-crackle")};
    // Launch points over the whole street, so wherever the child is, some go up in view.
    for (float x = s.firstX + 2; x > s.lastX - 3; x -= 3.1f) {
        engine::Object& spot = show.AddChild("LaunchPoint");
        // The cast truncates towards zero and % keeps the sign, so heights take three values: x =
        // 11.2 gives 6.4, 8.1 gives 5.8 and -1.2 gives 5.2.
        spot.transform.SetLocalPosition({x, FIREWORK_HEIGHT + (static_cast<int>(x) % 2) * 0.6f, FIREWORK_DEPTH});
        fireworks.fireworksPositions.push_back(spot);
    }
    for (int i = 0; i < FIREWORKS; ++i) fireworks.fireworkLaunchers.push_back(Firework(show, i));
}
}  // namespace party_street

void BuildPartyStreetScene(engine::Scene& scene) {
    StreetMood mood;
    mood.sky = Color::Hex("#b9a3f0");
    mood.hills = Color::Hex("#8f78d8");
    mood.pavement = kit::Colours(Tone::Lemon).tint;
    mood.kerb = kit::Colours(Tone::Lemon).main;
    mood.clouds = false;
    // Only stored here, not called: the function needs the street's extent and set object, which
    // arrive in its StreetSet argument.
    mood.dress = party_street::Dress;
    BuildStreetScene(
        scene, {Scenes::PartyStreet, "street-party", mood, {{8, {6.0f, 2.8f, 1.1f}}, {9, {-12.2f, 0, 0.8f}}}},
        {
            {Scenes::DanceParty, "Dance Party", Tone::Grape, {"party-popper", "guitar", "drum"}, "danceparty-topper"},
            {Scenes::Bowling, "Bowling", Tone::Sky, {"bowling-set", "trophy", "ticket"}, "bowling-topper"},
            {Scenes::BumperCars, "Bumper Cars", Tone::Peach, {"red-car", "blue-car", "race-car"}, "bumpercars-topper"},
            {Scenes::InvitationMatch,
             "Post Party",
             Tone::Pink,
             {"envelope", "postbox", "present"},
             "invitationmatch-topper"},
            {Scenes::ItemHunt, "Seek & Find", Tone::Mint, {"magnifier", "gift-box", "sparkler"}, "itemhunt-topper"},
        },
        {"party-cake", "trumpet", "gift-box", "balloon"});
}

}  // namespace knickets::scenery
