/*
 * Raises an interface element while fading its text, if it has one, then destroys the whole
 * object.
 */
#include "minigames/arcade/glazelle/point_pop_up.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"

namespace knickets::glazelle {

using namespace engine;

void PointPopUp::Start() {
    if (Text* text = Host().GetInChildren<Text>()) words_ = *text;
}

void PointPopUp::Update() {
    const float before = std::min(age_ / lifeTime, 1.f);
    age_ += Time::UnscaledDelta();
    const float t = std::min(age_ / lifeTime, 1.f);
    // Out fast, then settle: an exponential ease-out on the rise.
    auto eased = [](float x) { return x >= 1 ? 1 : 1 - std::pow(2.f, -10 * x); };
    // Adding only this frame's share keeps the starting position intact. Halfway through, the ease
    // stands at 1 - 2^-5, about 0.97, so 87 of 90 units are already covered.
    if (auto* rect = Host().Get<RectTransform>()) rect->anchoredPosition.y += rise * (eased(t) - eased(before));
    if (words_) {
        words_->color.a = 1 - t;
        words_->outlineColor.a = 1 - t;
    }
    if (age_ >= removeAfter) Destroy(Host());
}

}  // namespace knickets::glazelle
