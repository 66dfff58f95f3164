// Moments that go with a figure's motions: what a child sees and hears around it.
#include "engine/anim/animator.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/figure.hpp"

namespace knickets::kit {

using namespace engine;

namespace {
constexpr float STREET_HEIGHT = 1.4f;    // the usual figure, world units
constexpr float CONFETTI_STRIP = 0.14f;  // of the figure's height
constexpr float SPARKLE_SECONDS = 1.6f;

/// The figure's height in its parent's units: interface units on a panel, world units in the street.
float Height(const Object& figure) {
    if (const auto* rect = figure.Get<RectTransform>()) return rect->sizeDelta.y;
    return STREET_HEIGHT;
}
}  // namespace

void Cheer(Object& figure, bool big) {
    if (Animator* animator = FigureAnimator(figure)) animator->SetTrigger(big ? CELEBRATE : CELEBRATE_SHORT);
    const float h = Height(figure);
    Object& parent = figure.Parent() ? *figure.Parent() : figure;
    // The effects stand beside the figure, so they stay put while it jumps; they tidy themselves away.
    const Vec3 at = figure.Get<RectTransform>()
                        ? Vec3{figure.Get<RectTransform>()->anchoredPosition, 0}
                        : figure.transform.LocalPosition() + Vec3{0, 0, 0.1f};  // a little towards the street
    if (big) Confetti(parent, at + Vec3{0, h * 0.9f, 0}, h * CONFETTI_STRIP);
    Sparkles(parent, at + Vec3{0, h * 0.55f, 0}, h * 0.6f, SPARKLE_SECONDS);
    PlayEffect("success", big ? 1.f : 1.15f);
}

void Sulk(Object& figure) {
    if (Animator* animator = FigureAnimator(figure)) animator->SetTrigger(SULK);
    PlayEffect("kind-fail", 1, 0.8f);
}

}  // namespace knickets::kit
