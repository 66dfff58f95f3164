/*
 * Plays the kit's effects on a bare scene and checks what they show midway and what they leave
 * behind. Interface effects hang from the canvas Screen() makes, street ones from a plain root,
 * and time moves on only through RunFrames and RunSeconds, so each check belongs to a set moment.
 * The coin tests set a counter's Value(), which holds the full total from the launch, against
 * Shown(), which climbs to it as coins land. The others count children, roots or owners of a
 * sprite to tell effects that clear themselves away from those that must stay.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "scenery/kit/coin_counter.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/flying_coins.hpp"
#include "scenery/kit/pictures.hpp"
#include "scenery_fixture.hpp"

using namespace engine;
using namespace knickets;

namespace {

// Each call makes another root in the active scene, which counts towards RootCount and stays until
// it is destroyed.
Object& Screen() {
    Object& canvas = SceneManager::Active().CreateRoot("Canvas");
    canvas.Add<Canvas>().referenceResolution = {1280, 720};
    canvas.Add<RectTransform>();
    return canvas;
}

// Counts the object itself and everything below it, at any depth, whose name matches exactly.
int Named(const Object& o, const std::string& name) {
    int n = o.name == name ? 1 : 0;
    for (int i = 0; i < o.ChildCount(); ++i) n += Named(o.Child(i), name);
    return n;
}

}  // namespace

using Effects = SceneryTest;

TEST_F(Effects, FlyingCoinsLandAndTheCounterEndsExactlyOnTheTotal) {
    // Amounts that do and do not share out evenly among the coins, and fewer coins than asked for.
    struct Case {
        int start, amount, coins;
    };
    // 40 among 8 coins is 5 each; 37 leaves 5 over; with 3 among 8, all eight still fly though at
    // least five can add nothing.
    for (const Case& c : {Case{0, 40, 8}, Case{12, 37, 8}, Case{5, 3, 8}, Case{0, 1, 1}}) {
        SCOPED_TRACE(std::to_string(c.start) + "+" + std::to_string(c.amount));
        Object& screen = Screen();
        kit::CoinCounter& counter = kit::Counter(screen, {480, 300}, "Interface/coin.png", c.start);
        kit::CoinFlight look;
        look.coins = c.coins;
        Object& flight = kit::FlyingCoins(screen, {0, -100}, counter, c.amount, look);
        // Turns false once the flight is destroyed, which the plain reference could not tell.
        Ref<Object> flightRef(flight);

        EXPECT_EQ(counter.Value(), c.start + c.amount);  // the truth at once
        EXPECT_EQ(counter.Shown(), c.start);
        EXPECT_EQ(Named(screen, "Coin"), c.coins);

        // Mid-flight the number shown climbs, never past the total.
        RunSeconds(0.9f);
        EXPECT_LE(counter.Shown(), c.start + c.amount);
        // Coins may have landed and gone by now, so fewer is fine, but never more than set out.
        EXPECT_LT(Named(screen, "Coin"), c.coins + 1);

        RunSeconds(3);
        EXPECT_EQ(counter.Shown(), c.start + c.amount);
        EXPECT_EQ(counter.number->text, std::to_string(c.start + c.amount));
        EXPECT_FALSE(flightRef);
        EXPECT_EQ(Named(screen, "Coin"), 0);
        // The frame after Destroy lets the old canvas go before the next case builds its own.
        Destroy(screen);
        RunFrames(1);
    }
}

TEST_F(Effects, OverlappingFlightsAddUp) {
    Object& screen = Screen();
    kit::CoinCounter& counter = kit::Counter(screen, {480, 300}, "Interface/coin.png", 10);
    // The second, shorter flight lands first; the first one's last coins land after it.
    kit::FlyingCoins(screen, {-400, -200}, counter, 25, {.coins = 10});
    RunSeconds(0.3f);
    kit::FlyingCoins(screen, {300, 200}, counter, 7, {.coins = 3, .seconds = 0.2f});
    EXPECT_EQ(counter.Value(), 42);
    RunSeconds(4);
    // Landings must add up: a flight that wrote its own total, 10 + 25 = 35, would wipe out the
    // other's 7.
    EXPECT_EQ(counter.Shown(), 42);
}

TEST_F(Effects, CoinsFlyTowardsTheCounter) {
    Object& screen = Screen();
    kit::CoinCounter& counter = kit::Counter(screen, {480, 300});
    // A single coin, so that Find("Coin") can only mean this one.
    Object& flight = kit::FlyingCoins(screen, {-400, -200}, counter, 10, {.coins = 1});
    Object& coin = *flight.Find("Coin");
    const Vec3 goal = counter.icon->transform.Position();
    float last = glm::length(coin.transform.Position() - goal);
    RunSeconds(0.3f);  // sprung out of the point; now it heads home
    for (int i = 0; i < 10; ++i) {
        RunFrames(3);
        // Must come before the coin's position is read, since a landed coin is gone and the
        // reference to it with it.
        if (!flight.Find("Coin")) break;
        const float now = glm::length(coin.transform.Position() - goal);
        // One unit of slack a step, so a slight drift is no failure; the first step is measured
        // against the distance at launch.
        EXPECT_LT(now, last + 1);
        last = now;
    }
    RunSeconds(1);
    EXPECT_EQ(counter.Shown(), 10);
}

TEST_F(Effects, OneOffEffectsTidyThemselvesAway) {
    Object& street = Root("Street");
    Object& screen = Screen();
    kit::Sparkles(street, {0, 1, 0}, 0.6f, 1);
    kit::Confetti(street, {0, 1, 0}, 0.12f);
    kit::Confetti(screen, {0, 0, 0}, 20);
    kit::Sparkles(screen, {100, 0, 0}, 80, 0.5f);
    kit::PlayEffect("success");
    const int roots = SceneManager::Active().RootCount();

    RunSeconds(0.5f);
    // Shows the confetti really ran; otherwise an empty street later on would prove nothing.
    EXPECT_GT(street.Find("Confetti")->Find("Tone")->Get<ParticleSystem>()->ParticleCount(), 0);
    RunSeconds(5);
    EXPECT_EQ(street.ChildCount(), 0);
    EXPECT_EQ(screen.ChildCount(), 0);
    EXPECT_LT(SceneManager::Active().RootCount(), roots);  // the sound's object is gone too
    // The street and the canvas.
    EXPECT_EQ(SceneManager::Active().RootCount(), 2);
}

TEST_F(Effects, LastingEffectsStayUntilTheirParentGoes) {
    Object& street = Root("Street");
    // A last argument of 0 keeps the sparkles going, where the 1 and 0.5 in the test above let
    // them end.
    kit::Sparkles(street, {0, 1, 0}, 0.6f, 0);
    Object& rays = kit::RayBurst(street, {0, 1, 0.2f}, 1.2f);
    const float turn = rays.transform.LocalEuler().z;
    RunSeconds(6);
    EXPECT_EQ(street.ChildCount(), 2);
    EXPECT_NE(rays.transform.LocalEuler().z, turn);  // turning slowly
}

TEST_F(Effects, RaysShownAtOnceShareOnePaintingThatGoesWithTheLastOfThem) {
    Object& street = Root("Street");
    Object& screen = Screen();
    Object& inStreet = kit::RayBurst(street, {0, 1, 0.2f}, 1.2f);
    Object& onScreen = kit::RayBurst(screen, {0, 0, 0}, 90);
    SpriteRef shared = inStreet.Get<SpriteRenderer>()->sprite;
    ASSERT_TRUE(shared);
    EXPECT_EQ(onScreen.Get<UiImage>()->sprite, shared);
    EXPECT_EQ(shared->size, Vec2(256));

    Destroy(inStreet);
    Destroy(onScreen);
    RunFrames(1);
    // The local reference is now the one owner known here, and Rays() must hand out that same
    // painting rather than make another.
    EXPECT_EQ(kit::Rays(), shared) << "held here still";
    // Once nothing shows it, nothing keeps it: the next rays are painted afresh.
    const std::weak_ptr<const Sprite> was = shared;
    shared.reset();
    EXPECT_TRUE(was.expired());
    const SpriteRef fresh = kit::Rays();
    // Its address isn't compared with the old one, as a new sprite may land in the memory just
    // freed.
    ASSERT_TRUE(fresh && fresh->texture);
    EXPECT_EQ(fresh->size, Vec2(256));
    // Both results live until the statement ends, so the second call can find the first one's
    // strip.
    EXPECT_EQ(kit::PaperStrip(), kit::PaperStrip());
}

TEST_F(Effects, PanelsPopInAndOut) {
    Object& screen = Screen();
    Object& panel = screen.AddChild("Panel");
    panel.Add<RectTransform>().sizeDelta = {400, 300};
    panel.SetActive(false);

    kit::PopIn(panel);
    EXPECT_TRUE(panel.ActiveSelf());
    RunFrames(2);
    EXPECT_LT(panel.transform.LocalScale().x, 1);
    float biggest = 0, squashed = 1;
    for (int i = 0; i < 50; ++i) {
        RunFrames(1);
        const Vec3 scale = panel.transform.LocalScale();
        biggest = std::max(biggest, scale.x);
        // Height against width: an even scale gives 1, while 1.05 wide by 0.98 high gives about
        // 0.93.
        squashed = std::min(squashed, scale.y / scale.x);
    }
    EXPECT_GT(biggest, 1.02f);   // the spring overshoots
    EXPECT_LT(squashed, 0.95f);  // and wobbles
    EXPECT_FLOAT_EQ(panel.transform.LocalScale().x, 1);

    kit::PopOut(panel);
    RunSeconds(0.5f);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_FLOAT_EQ(panel.transform.LocalScale().x, 1);  // ready to pop in again

    // Popping in while it pops out wins: the panel ends shown.
    kit::PopIn(panel);
    RunFrames(5);
    kit::PopOut(panel);
    RunFrames(3);
    // The pop-out begun three frames ago must be called off, or its end would hide the panel
    // within the second that follows.
    kit::PopIn(panel);
    RunSeconds(1);
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_FLOAT_EQ(panel.transform.LocalScale().x, 1);
}
