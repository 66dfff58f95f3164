/*
 * Draws a bar whose fill widens towards a prize, either at once or over time. Set and FillTo both
 * stop a running fill and then go through Show, the one place that stores the value and updates
 * the picture. ProgressBar builds the track, fill and prize, and hands them to the component
 * before the first Set.
 */
#include "scenery/kit/widgets/progress_bar.hpp"

#include <algorithm>

#include "engine/anim/tween.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/element.hpp"

namespace knickets::kit {

using namespace engine;

namespace {
constexpr float BAR_HEIGHT = 40;  // interface units
constexpr float INSET = 7;        // of paper round the fill
constexpr float PRIZE_SIZE = 84;
constexpr float PRIZE_OVERLAP = 0.3f;  // of the prize, lying over the bar's end
constexpr float JUMP = 0.25f;
}  // namespace

void Progress::Set(float value) {
    // A fill still running would otherwise overwrite the new value on its next step.
    Tweens::Kill(*this);
    Show(value);
}

void Progress::FillTo(float value, float seconds) {
    Tweens::Kill(*this);
    value = std::clamp(value, 0.f, 1.f);
    // The callbacks can outlive the bar, so each one tests this reference before using it.
    Ref<Progress> self(*this);
    Tween::To(
        *this, [self] { return self ? self->value_ : 0.f; },
        [self](float v) {
            if (self) self->Show(v);
        },
        value, seconds, Ease::OutCubic)
        .SetIgnoreTimeScale()
        .OnComplete([self, value] {
            // The target was clamped above, so asking for 1.4 counts as full; a fill that stops
            // short of 1 leaves the prize still.
            if (self && value >= 1 && self->prize) Tween::PunchScale(self->prize, Vec3{JUMP, JUMP, 0}, 0.4f, 5);
        });
}

void Progress::Show(float value) {
    value_ = std::clamp(value, 0.f, 1.f);
    // The fill grows rather than being cut, so its right end stays round; below its own height it
    // would pinch, so it fades in instead.
    UiImage* image = fill.Get();
    // The value is kept even when there is no picture to update.
    if (!image) return;
    RectTransform& rect = *image->Host().Get<RectTransform>();
    const float height = rect.sizeDelta.y;
    // For a bar 400 wide the full fill is 327.2 and its height 26: at 0.05 the width wanted is
    // 16.36, so it is drawn 26 wide at an alpha of about 0.63.
    rect.sizeDelta.x = std::max(height, value_ * fullWidth);
    image->color.a = std::min(1.f, value_ * fullWidth / height);
    image->SetDirty();  // the colour is baked into its mesh
}

Progress& ProgressBar(Object& parent, float width, float value, const std::string& prize) {
    const float height = PRIZE_SIZE;  // the prize sets the row's height
    Object& root = Element(parent, "ProgressBar", {width, height}).Host();
    auto& element = root.Add<LayoutElement>();
    element.preferredWidth = width;
    element.preferredHeight = height;

    // The track stops short so that the prize overlaps its end by 30%: a width of 400 leaves 341.2
    // for the track.
    const float barWidth = width - PRIZE_SIZE * (1 - PRIZE_OVERLAP);
    auto& track = Picture(root, "Track", "pill-button", Paper(), {barWidth, BAR_HEIGHT});
    track.pixelsPerUnitMultiplier = 2.2f;
    RectTransform& trackRect = *track.Host().Get<RectTransform>();
    trackRect.anchorMin = trackRect.anchorMax = trackRect.pivot = {0, 0.5f};

    auto& fill = Picture(track.Host(), "Fill", "pill-button", Colours(Tone::Mint).main,
                         {barWidth - 2 * INSET, BAR_HEIGHT - 2 * INSET});
    // Scaled by 40 / 26 to about 3.38, so the corners shrink in step with the fill's lower height.
    fill.pixelsPerUnitMultiplier = 2.2f * BAR_HEIGHT / (BAR_HEIGHT - 2 * INSET);
    RectTransform& fillRect = *fill.Host().Get<RectTransform>();
    // Pinned by its left end, the fill grows only to the right when its width changes.
    fillRect.anchorMin = fillRect.anchorMax = fillRect.pivot = {0, 0.5f};
    fillRect.anchoredPosition = {INSET, 0};

    auto& gift = Picture(root, "Prize", prize, Color{1, 1, 1, 1}, Vec2{PRIZE_SIZE});
    RectTransform& giftRect = *gift.Host().Get<RectTransform>();
    giftRect.anchorMin = giftRect.anchorMax = giftRect.pivot = {1, 0.5f};

    auto& bar = root.Add<Progress>();
    bar.fill = fill;
    bar.fullWidth = barWidth - 2 * INSET;
    bar.prize = gift.Host();
    // Comes last because Show needs both the fill and its full width.
    bar.Set(value);
    return bar;
}

}  // namespace knickets::kit
