/*
 * Plays a splat's whole life from one routine begun in Start: the topping and the drip slide on
 * their own timers while the main splat pops open and then fades, after which the object destroys
 * itself. Colour and layer order are set from outside and change the sprites, not the timing.
 */
#include "minigames/arcade/cookaroo/pie_splat.hpp"

#include "engine/anim/tween.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/core/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"

namespace knickets::cookaroo {

using namespace engine;

void PieSplat::SetColor(Color color) {
    for (const Ref<SpriteRenderer>& sprite : {mainSplat, slidingSplat, iceCream})
        if (sprite) sprite->color = color;
}

// Each step of the offset moves a splat past a whole block of sorting orders: with 3 layers, an
// offset of -2 adds -8 to each sprite. It adds to the present order, so a second call shifts the
// splat again.
void PieSplat::SetLayerOrderOffset(int offset) {
    for (SpriteRenderer* sprite : Host().GetAllInChildren<SpriteRenderer>(true))
        sprite->sortingOrder += offset * (numberOfLayers + 1);
}

void PieSplat::Start() {
    StartRoutine(Splat());
}

Routine PieSplat::Splat() {
    Ref<Object> topping = iceCream ? iceCream->Self() : Ref<Object>();
    Ref<Object> drip = slidingSplat ? slidingSplat->Self() : Ref<Object>();
    if (topping) {
        Tween::LocalMove(topping, topping->transform.LocalPosition() - Vec3{0, slideDistance, 0}, slideTime,
                         Ease::InExpo);
        Invoke(slideTime, [topping] {
            if (topping) topping->SetActive(false);
        });
    }
    if (drip) {
        Tween::Scale(drip, drip->transform.LocalScale() + Vec3{0, slideScaleAdd, 0}, slideTime, Ease::InExpo);
        Invoke(slideTime, [drip] {
            if (drip) drip->SetActive(false);
        });
    }
    if (mainSplat) {
        Object& splat = mainSplat->Host();
        const Vec3 size = splat.transform.LocalScale();
        splat.transform.SetLocalEuler({0, 0, static_cast<float>(Random::Range(0, 360))});
        splat.transform.SetLocalScale(Vec3{0});
        Tween::Scale(splat, size, splatTime);
        co_await wait::Seconds{splatTime};
        Ref<SpriteRenderer> sprite = mainSplat;
        const Color clear{sprite->color.r, sprite->color.g, sprite->color.b, 0};
        Tween::Color(
            *sprite, [sprite] { return sprite ? sprite->color : Color{}; },
            [sprite](Color c) {
                if (sprite) sprite->color = c;
            },
            clear, fadeTime);
        co_await wait::Seconds{fadeTime};
    }
    // With the default times the routine gets here at 0.15 + 1.2 = 1.35 s, before the 1.4 s slides
    // are over, so their tweens are stopped before the objects they move are destroyed.
    if (topping) Tweens::Kill(*topping);
    if (drip) Tweens::Kill(*drip);
    Destroy(Host());
}

}  // namespace knickets::cookaroo
