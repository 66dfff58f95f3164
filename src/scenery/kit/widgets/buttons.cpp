#include "scenery/kit/widgets/buttons.hpp"

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/better_button.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/term_words.hpp"
#include "scenery/kit/widgets/words.hpp"

namespace knickets::kit {

using namespace engine;

namespace {
constexpr float RIM = 6;              // interface units of white round the face
constexpr float ICON_SHARE = 0.62f;   // of the face
constexpr float GLYPH_GROWTH = 1.3f;  // the white glyphs are drawn with room round them
constexpr float GLOSS_ALPHA = 0.4f;
constexpr float LABEL_SHARE = 0.44f;  // of the pill's height
constexpr float PILL_PADDING = 36;    // interface units from the ends to the words
const char* const TAP_SOUND = "Audio/Effects/tap.ogg";

/// The rim, the tinted face, and the gloss across its top; the root takes the taps.
Object& Body(Object& parent, const std::string& name, const std::string& shape, Tone tone, Vec2 size) {
    Object& root = Element(parent, name, size).Host();
    auto& rim = root.Add<UiImage>();
    rim.sprite = InterfaceSprite(shape);
    if (rim.sprite && rim.sprite->border != Vec4{0}) rim.type = UiImage::Type::Sliced;
    rim.color = Paper();
    auto& element = root.Add<LayoutElement>();
    element.preferredWidth = size.x;
    element.preferredHeight = size.y;

    Picture(root, "Face", shape, Colours(tone).main, size - Vec2{2 * RIM});
    auto& gloss = Picture(root, "Gloss", "pill-button", Paper().WithAlpha(GLOSS_ALPHA),
                          {size.x - 4 * RIM - size.y * 0.3f, size.y * 0.3f});
    gloss.pixelsPerUnitMultiplier = 2;  // a thin highlight: its ends stay round at this height
    gloss.Host().Get<RectTransform>()->anchoredPosition = {0, size.y * 0.26f};
    return root;
}

/// Makes the pill at least `width` wide, the rim, the face and the gloss with it.
void Widen(Object& root, float width) {
    RectTransform& rect = *root.Get<RectTransform>();
    const float grow = width - rect.sizeDelta.x;
    if (grow <= 0) return;
    rect.sizeDelta.x += grow;
    root.Get<LayoutElement>()->preferredWidth = rect.sizeDelta.x;
    for (const char* part : {"Face", "Gloss"}) root.Find(part)->Get<RectTransform>()->sizeDelta.x += grow;
}

BetterButton& MakeButton(Object& root) {
    auto& animator = root.Add<Animator>();
    animator.controller = ButtonController();
    animator.updateMode = Animator::UpdateMode::Unscaled;  // buttons answer on a paused pop-up too
    auto& button = root.Add<BetterButton>();
    button.clickSound = AudioClip::Load(TAP_SOUND);
    return button;
}

/// The white glyph of `icon` when there is one, else its coloured picture, `size` across.
UiImage& Icon(Object& root, const std::string& icon, float size) {
    const bool glyph = InterfaceSprite("glyph-" + icon) != nullptr;
    return Picture(root, "Icon", glyph ? "glyph-" + icon : icon, Color{1, 1, 1, 1},
                   Vec2{glyph ? size * GLYPH_GROWTH : size});
}

}  // namespace

BetterButton& RoundButton(Object& parent, const std::string& name, const std::string& icon, Tone tone, float size) {
    Object& root = Body(parent, name, "round-button", tone, {size, size});
    const float face = size - 2 * RIM;
    Icon(root, icon, face * ICON_SHARE);
    return MakeButton(root);
}

BetterButton& PillButton(Object& parent, const std::string& name, const std::string& term, Tone tone, float width,
                         const std::string& icon) {
    // The words are measured first: a longer translation widens the pill rather than spilling out of it.
    const float iconSize = PILL_BUTTON_HEIGHT * ICON_SHARE;
    const std::string words = term.empty() ? "" : Words(term);
    float content = icon.empty() ? 0 : iconSize;
    Object& root = Body(parent, name, "pill-button", tone, {width, PILL_BUTTON_HEIGHT});
    RectTransform* label = nullptr;
    Text* labelWords = nullptr;
    if (!words.empty()) {
        labelWords = &Words(root, "Label", words, PILL_BUTTON_HEIGHT * LABEL_SHARE, Paper(),
                            PILL_BUTTON_HEIGHT * LABEL_SHARE * 0.1f);
        label = labelWords->Host().Get<RectTransform>();
        content += label->sizeDelta.x + (icon.empty() ? 0 : GAP / 2);
    }
    Widen(root, content + 2 * PILL_PADDING);
    if (labelWords) {
        // Another language's words keep to the pill that these were measured for.
        FollowTerm(*labelWords, term);
        const float iconRoom = icon.empty() ? 0 : iconSize + GAP / 2;
        labelWords->Host().Get<TermFit>()->room = root.Get<RectTransform>()->sizeDelta.x - 2 * PILL_PADDING - iconRoom;
    }
    if (icon.empty()) return MakeButton(root);
    RectTransform& picture = *Icon(root, icon, iconSize).Host().Get<RectTransform>();
    if (label) {
        // The icon and the words side by side, centred together.
        const float span = iconSize + GAP / 2 + label->sizeDelta.x;
        picture.anchoredPosition = {(iconSize - span) / 2, 0};
        label->anchoredPosition = {(span - label->sizeDelta.x) / 2, 0};
    }
    return MakeButton(root);
}

}  // namespace knickets::kit
