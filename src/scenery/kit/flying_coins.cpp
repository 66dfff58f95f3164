#include "scenery/kit/flying_coins.hpp"

#include <memory>

#include "engine/anim/tween.hpp"
#include "engine/core/random.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "scenery/kit/coin_counter.hpp"
#include "scenery/kit/effects.hpp"

namespace knickets::kit {

using namespace engine;

namespace {

constexpr float SPRING_SECONDS = 0.22f;
constexpr float PITCH_STEP = 0.04f;  // each clink a little higher than the last
constexpr float MAX_PITCH = 1.4f;

struct Flight {
    Ref<CoinCounter> counter;
    Ref<Object> group;
    int amount = 0, coins = 0, landed = 0;
};

Vec2 Bezier(Vec2 a, Vec2 control, Vec2 b, float t) {
    const float u = 1 - t;
    return u * u * a + 2 * u * t * control + t * t * b;
}

/// Where the counter's icon is, in the flight's own space.
Vec2 Goal(const Flight& f) {
    if (!f.counter || !f.group) return {0, 0};
    const Object& target = f.counter->icon ? *f.counter->icon : f.counter->Host();
    const Vec3 local = f.group->transform.InverseTransformPoint(target.transform.Position());
    return {local.x, local.y};
}

void Land(const std::shared_ptr<Flight>& f, Object& coin) {
    Destroy(coin);
    ++f->landed;
    PlayEffect("coin", std::min(MAX_PITCH, 1 + PITCH_STEP * static_cast<float>(f->landed)));
    if (f->counter) {
        // Shares that add up to the amount exactly, whatever is left over from dividing it.
        const auto upTo = [&](int landed) {
            return static_cast<int>(static_cast<long long>(f->amount) * landed / f->coins);
        };
        f->counter->Receive(upTo(f->landed) - upTo(f->landed - 1));
        f->counter->Bump();
    }
    if (f->landed == f->coins && f->group) Destroy(*f->group);
}

}  // namespace

Object& FlyingCoins(Object& layer, Vec2 from, CoinCounter& counter, int amount, const CoinFlight& look) {
    Object& group = layer.AddChild("FlyingCoins");
    auto& groupRect = group.Add<RectTransform>();
    // The group lies over the layer with the same pivot, so its space is the layer's.
    groupRect.Stretch();
    if (const auto* layerRect = layer.Get<RectTransform>()) groupRect.pivot = layerRect->pivot;
    groupRect.Apply();

    auto flight = std::make_shared<Flight>();
    flight->counter = counter;
    flight->group = group;
    flight->amount = amount;
    flight->coins = std::max(1, look.coins);
    counter.Expect(counter.Value() + amount);  // the truth at once; the number shown follows the coins

    const SpriteRef picture = Sprites::Get(look.picture);
    const Vec2 pivot = groupRect.pivot;
    for (int i = 0; i < flight->coins; ++i) {
        Object& coin = group.AddChild("Coin");
        auto& rect = coin.Add<RectTransform>();
        rect.anchorMin = rect.anchorMax = pivot;
        rect.anchoredPosition = from;
        rect.sizeDelta = {look.size, look.size};
        rect.Apply();
        auto& image = coin.Add<UiImage>();
        image.sprite = picture;
        image.preserveAspect = true;
        image.raycastTarget = false;
        coin.transform.SetLocalScale(Vec3{0.01f});

        // Out of the point with a pop, then along a bowed path to wherever the counter is by then.
        const float angle = Random::Range(0.f, glm::two_pi<float>());
        const Vec2 sprung = from + Vec2{std::cos(angle), std::sin(angle)} * look.spread * Random::Range(0.4f, 1.f);
        const float delay = look.between * static_cast<float>(i);
        Ref<RectTransform> coinRect(rect);
        Tween::Scale(coin, 1.f, SPRING_SECONDS, Ease::OutBack).SetDelay(delay).SetIgnoreTimeScale();
        Tween::Value(&coin, 0, 1, SPRING_SECONDS,
                     [coinRect, from, sprung](float t) {
                         if (coinRect) coinRect->anchoredPosition = glm::mix(from, sprung, t);
                     })
            .SetDelay(delay)
            .SetIgnoreTimeScale();
        Tween::Value(
            &coin, 0, 1, look.seconds,
            [coinRect, flight, sprung, arc = look.arcHeight](float t) {
                if (!coinRect) return;
                const Vec2 goal = Goal(*flight);
                const Vec2 control = (sprung + goal) * 0.5f + Vec2{0, arc};
                coinRect->anchoredPosition = Bezier(sprung, control, goal, t);
            },
            Ease::InQuad)
            .SetDelay(delay + SPRING_SECONDS)
            .SetIgnoreTimeScale()
            .OnComplete([flight, &coin] { Land(flight, coin); });
    }
    return group;
}

}  // namespace knickets::kit
