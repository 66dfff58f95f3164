/*
 * Runs an icon-and-number counter on three integers: the real value, the number on screen, and the
 * number the running count is heading for. CountTo moves the value and the number together, while
 * Expect followed by Receive lets the number arrive in shares. Every change of the number goes
 * through Show, which ticks, stores it and writes the text.
 */
#include "scenery/kit/coin_counter.hpp"

#include <string>

#include "engine/anim/tween.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/palette.hpp"

namespace knickets::kit {

using namespace engine;

namespace {
constexpr float ICON_SIZE = 64;  // interface units
constexpr float NUMBER_WIDTH = 150;
constexpr float NUMBER_SIZE = 48;
constexpr float BUMP = 0.28f;  // of the icon's size
}  // namespace

void CoinCounter::Set(int value) {
    // A count still running would go on calling Show and overwrite the number set here.
    Tweens::Kill(*this);
    value_ = heading_ = value;
    Show(value);
}

void CoinCounter::CountTo(int value, float seconds) {
    value_ = value;
    ShowUpTo(value, seconds);
}

void CoinCounter::ShowUpTo(int shown, float seconds) {
    Tweens::Kill(*this);
    // Receive adds to this target, not to the number on screen. From 100, three shares of 10 head
    // for 110, 120 and 130, even if the second lands while 104 shows.
    heading_ = shown;
    Tween::Int(
        this, shown_, shown, seconds, [this](int v) { Show(v); }, Ease::OutQuad)
        .SetIgnoreTimeScale();
}

void CoinCounter::Bump() {
    if (!icon) return;
    Tweens::Kill(*icon, true);
    Tween::PunchScale(icon, Vec3{BUMP, BUMP, 0}, 0.3f, 6, 0.6f).SetIgnoreTimeScale();
}

void CoinCounter::Show(int shown) {
    // Ticks only on a change, and at most once per gap: a count of 0.45 s with gaps of 0.06 s
    // ticks eight times at most.
    if (shown != shown_ && Time::RealNow() - lastTick_ >= TICK_GAP) {
        lastTick_ = Time::RealNow();
        PlayEffect("count-tick", 1, 0.6f);
    }
    shown_ = shown;
    if (number) number->text = std::to_string(shown);
}

CoinCounter& Counter(Object& parent, Vec2 at, const std::string& picture, int value) {
    Object& root = parent.AddChild("Counter");
    auto& rect = root.Add<RectTransform>();
    rect.anchoredPosition = at;
    rect.sizeDelta = {ICON_SIZE + NUMBER_WIDTH, ICON_SIZE};

    Object& icon = root.AddChild("Icon");
    auto& iconRect = icon.Add<RectTransform>();
    iconRect.anchorMin = iconRect.anchorMax = {0, 0.5f};
    iconRect.anchoredPosition = {ICON_SIZE / 2, 0};
    iconRect.sizeDelta = {ICON_SIZE, ICON_SIZE};
    auto& image = icon.Add<UiImage>();
    image.sprite = Sprites::Get(picture);
    image.preserveAspect = true;
    image.raycastTarget = false;

    Object& number = root.AddChild("Number");
    auto& numberRect = number.Add<RectTransform>();
    numberRect.anchorMin = numberRect.anchorMax = {1, 0.5f};
    numberRect.pivot = {1, 0.5f};
    // The whole is 214 wide and this box takes the right-hand 142, which starts it at 72, 8 clear
    // of the 64-wide icon.
    numberRect.sizeDelta = {NUMBER_WIDTH - 8, ICON_SIZE};
    auto& text = number.Add<Text>();
    text.fontSize = NUMBER_SIZE;
    text.alignment = TextAlign::Left;
    text.color = Colours(Tone::Lemon).main;
    text.outlineWidth = 5;
    text.outlineColor = Ink();
    text.raycastTarget = false;

    auto& counter = root.Add<CoinCounter>();
    counter.icon = icon;
    counter.number = text;
    // Comes after the references are assigned, since Show skips a missing text and the first
    // number would not be written.
    counter.Set(value);
    return counter;
}

}  // namespace knickets::kit
