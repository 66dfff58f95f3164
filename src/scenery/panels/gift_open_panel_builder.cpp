// A present to open: a big wrapped gift wobbles over a dimmed screen; a tap makes it hop and burst, and what
// was inside stands in a row with its numbers counting up. Another tap takes it.
#include <vector>

#include "economy/gifts/gift_controller.hpp"
#include "economy/gifts/gift_open_panel.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/touch_catcher.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/better_button.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/economy_panel_builders.hpp"
#include "scenery/panels/gift_button_builder.hpp"
#include "scenery/panels/gift_screen_builder.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

using namespace engine;

namespace gift_look {

constexpr float GIFT_SIZE = 320;
constexpr float ITEM_SIZE = 150;
constexpr float ITEM_GAP = 150;  // between the middles of two items, beyond their size
constexpr float COUNTER_SIZE = 64;
constexpr float COUNTER_WIDTH = 260;
constexpr float COUNTER_DROP = 120;  // counters stand this far under their items
const char* const CONTENTS = "Contents";

/// One present's contents: its pictures in a row, where the counters will stand under them.
Object& Content(Object& contents, int type, const std::vector<std::pair<std::string, Color>>& items) {
    Object& row = kit::Element(contents, "Content" + std::to_string(type), {0, 0}).Host();
    const float step = ITEM_SIZE + ITEM_GAP;
    const float first = -step * static_cast<float>(items.size() - 1) / 2;
    for (size_t i = 0; i < items.size(); ++i) {
        Object& item =
            kit::Picture(row, "Item" + std::to_string(i), items[i].first, items[i].second, Vec2{ITEM_SIZE}).Host();
        item.Get<RectTransform>()->anchoredPosition = {first + step * static_cast<float>(i), 40};
    }
    row.SetActive(false);
    return row;
}

}  // namespace gift_look

void BuildGiftOpenPanel(Object& canvas) {
    using namespace gift_look;
    Object& host = GiftBackdrop(canvas, "GiftOpenPanel", kit::Tone::Sky);
    Object& contents = GiftAndContents(host, GIFT_SIZE, CONTENTS);

    auto& panel = host.Add<GiftOpenPanel>();
    panel.HideWithAnimation = false;
    const Color white{1, 1, 1, 1};
    const Color bronze = kit::Colours(kit::Tone::Peach).shade;
    const Color silver = kit::Colours(kit::Tone::Sky).tint;
    using G = GiftType;
    // The counters' order: for gems-and-keys the first counter is the keys', for keys-and-gems the gems'.
    panel.contents[EnumNumber(G::Coins)] = Content(contents, 0, {{"coin", white}});
    panel.contents[EnumNumber(G::Keys)] = Content(contents, 1, {{"key", white}});
    panel.contents[EnumNumber(G::Gems)] = Content(contents, 2, {{"gem", white}});
    panel.contents[EnumNumber(G::GemAndKeys)] = Content(contents, 3, {{"key", white}, {"gem", white}});
    panel.contents[EnumNumber(G::KeyAndGems)] = Content(contents, 4, {{"gem", white}, {"key", white}});
    panel.contents[EnumNumber(G::GemsKeysAndBoxes)] =
        Content(contents, 6, {{"gem", white}, {"key", white}, {"blind-box", white}});
    panel.contents[EnumNumber(G::Boxes)] = Content(contents, 7, {{"blind-box", white}});
    panel.contents[EnumNumber(G::CollectorsBronze)] = Content(contents, 8, {{"coin", bronze}});
    panel.contents[EnumNumber(G::CollectorsSilver)] = Content(contents, 9, {{"coin", silver}});
    panel.contents[EnumNumber(G::CollectorsGold)] =
        Content(contents, 10, {{"coin", kit::Colours(kit::Tone::Lemon).main}});

    // Counters in a row under the items: the row centres those a present uses, in step with its pictures.
    Object& counters = kit::Row(contents, ITEM_SIZE + ITEM_GAP - COUNTER_WIDTH);
    counters.Get<RectTransform>()->anchoredPosition = {0, 40 - COUNTER_DROP};
    for (int i = 0; i < 3; ++i) {
        Text& counter = kit::Words(counters, "Counter" + std::to_string(i + 1), "0", COUNTER_SIZE, kit::Paper(),
                                   COUNTER_SIZE * 0.12f);
        counter.Host().Get<RectTransform>()->sizeDelta = {COUNTER_WIDTH, COUNTER_SIZE * 1.3f};
        counter.Host().Get<LayoutElement>()->preferredWidth = COUNTER_WIDTH;
        panel.giftCoinText[i] = counter;
    }

    GiftTapArea(host, panel);
    static const auto clips = GiftClips(CONTENTS, "Open", nullptr, nullptr);
    Animator& animator = GiftAnimator(host, panel, clips);
    Ref<Object> hostRef(host);
    panel.boxAnimator = animator;
    panel.giftRevealAudio = AudioClip::Load("Audio/Effects/success");
    panel.doubleUpParticle = [hostRef](Object& at) {
        if (!hostRef) return;
        kit::Sparkles(at, {0, 0, 0}, 90, 1.2f);
        kit::PlayEffect("coin");
    };
    ApplyPanelFlags(panel);
    host.SetActive(false);
}

// The town's free gift: a lemon button with a present that pulses when a gift is ready, and a small
// countdown pill under it while one is not.

namespace gift_button_look {
constexpr float BUTTON_SIZE = 110;
constexpr Vec2 PILL_SIZE{150, 42};
}  // namespace gift_button_look

GiftController& BuildGiftButton(Object& parent) {
    using namespace gift_button_look;
    Object& host = kit::Element(parent, "GiftButton", Vec2{BUTTON_SIZE, BUTTON_SIZE + PILL_SIZE.y}).Host();
    BetterButton& button = kit::RoundButton(host, "Gift", "gift", kit::Tone::Lemon, BUTTON_SIZE);
    button.Host().Get<RectTransform>()->anchoredPosition = {0, PILL_SIZE.y / 2};
    Object& pill = kit::Picture(host, "Countdown", "pill-button", kit::Ink().WithAlpha(0.72f), PILL_SIZE).Host();
    // The button stands at the screen's right edge and the pill is wider than it: the pill ends where the
    // button ends, or its right end would run off the screen.
    pill.Get<RectTransform>()->anchoredPosition = {(BUTTON_SIZE - PILL_SIZE.x) / 2, -BUTTON_SIZE / 2 + 4};
    Text& time = kit::Words(pill, "Time", "", 24, kit::Paper(), 2);
    time.Host().Get<RectTransform>()->sizeDelta = PILL_SIZE;

    auto& gifts = host.Add<GiftController>();
    gifts.giftButton = button;
    gifts.giftTimeText = time;
    gifts.countdown = pill;
    button.OnClickHandler().Add(gifts, &GiftController::GiftButtonPressed);
    return gifts;
}

}  // namespace knickets::scenery
