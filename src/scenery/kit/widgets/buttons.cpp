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
#include "scenery/kit/widgets/words.hpp"

namespace knickets::kit {

using namespace engine;

namespace {
constexpr float RIM = 6;              // interface units of white round the face
constexpr float ICON_SHARE = 0.56f;   // of the face
constexpr float GLOSS_ALPHA = 0.4f;
constexpr float LABEL_SHARE = 0.44f;  // of the pill's height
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

BetterButton& MakeButton(Object& root) {
    auto& animator = root.Add<Animator>();
    animator.controller = ButtonController();
    animator.updateMode = Animator::UpdateMode::Unscaled;  // buttons answer on a paused pop-up too
    auto& button = root.Add<BetterButton>();
    button.clickSound = AudioClip::Load(TAP_SOUND);
    return button;
}

std::string IconPicture(const std::string& icon) {
    return InterfaceSprite("glyph-" + icon) ? "glyph-" + icon : icon;
}
}  // namespace

BetterButton& RoundButton(Object& parent, const std::string& name, const std::string& icon, Tone tone, float size) {
    Object& root = Body(parent, name, "round-button", tone, {size, size});
    const float face = size - 2 * RIM;
    Picture(root, "Icon", IconPicture(icon), Color{1, 1, 1, 1}, Vec2{face * ICON_SHARE});
    return MakeButton(root);
}

BetterButton& PillButton(Object& parent, const std::string& name, const std::string& term, Tone tone, float width,
                         const std::string& icon) {
    Object& root = Body(parent, name, "pill-button", tone, {width, PILL_BUTTON_HEIGHT});
    const float textSize = PILL_BUTTON_HEIGHT * LABEL_SHARE;
    Text& label = Label(root, term, textSize, true);
    if (!icon.empty()) {
        const float iconSize = PILL_BUTTON_HEIGHT * ICON_SHARE;
        auto& picture = Picture(root, "Icon", IconPicture(icon), Color{1, 1, 1, 1}, Vec2{iconSize});
        const float span = iconSize + GAP / 2 + label.Host().Get<RectTransform>()->sizeDelta.x;
        picture.Host().Get<RectTransform>()->anchoredPosition = {(iconSize - span) / 2, 0};
        label.Host().Get<RectTransform>()->anchoredPosition = {(span - label.Host().Get<RectTransform>()->sizeDelta.x) / 2, 0};
    }
    return MakeButton(root);
}

}  // namespace knickets::kit
