/*
 * Runs the score that floats up from a door. UpdateScore sets the words and picks the colour, then
 * Update ages the popup on unscaled time, lifting and fading it until it destroys its own host.
 */
#include "minigames/puzzle/trick_or_treat/trick_or_treat_score_popup.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"

namespace knickets::trick_or_treat {

using namespace engine;

namespace {
const Color GOOD_TAP{129 / 255.f, 1, 8 / 255.f, 1};
const Color BAD_TAP{1, 100 / 255.f, 0, 1};
}  // namespace

void TrickOrTreatScorePopup::Wake() {
    // A text on the host itself takes over as the back text; otherwise the one assigned beforehand
    // stays.
    if (Text* own = Host().Get<Text>()) backText = *own;
}

void TrickOrTreatScorePopup::UpdateScore(const std::string& score, bool good) {
    if (Text* back = backText.Get()) back->SetText(score);
    for (const Ref<Text>& ref : frontText)
        if (Text* front = ref.Get()) {
            front->SetText(score);
            front->color = good ? GOOD_TAP : BAD_TAP;
        }
}

void TrickOrTreatScorePopup::Update() {
    const float before = std::min(age_ / lifeTime, 1.f);
    age_ += Time::UnscaledDelta();
    const float t = std::min(age_ / lifeTime, 1.f);
    // Out fast, then settle: an exponential ease-out on the rise.
    auto eased = [](float x) { return x >= 1 ? 1 : 1 - std::pow(2.f, -10 * x); };
    // Adds only this frame's share of the rise, so the popup starts from wherever it was placed. A
    // tenth into its life it has already climbed half of the 110 units.
    if (auto* rect = Host().Get<RectTransform>()) rect->anchoredPosition.y += rise * (eased(t) - eased(before));
    auto fade = [t](Text* text) {
        if (!text) return;
        text->color.a = 1 - t;
        text->outlineColor.a = 1 - t;
    };
    fade(backText.Get());
    for (const Ref<Text>& ref : frontText) fade(ref.Get());
    if (age_ >= removeAfter) Destroy(Host());
}

}  // namespace knickets::trick_or_treat
