// A wide paper card along the bottom of the screen with the speaker's name on a lemon tag, and the
// words large in the middle. A tap anywhere moves the words on; the tap works while the screen is
// locked to one button, or the tutorial could never get past its own words.
#include "scenery/panels/speech_bubble_builder.hpp"

#include "engine/anim/tween.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/pointer_event.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/localization/localize.hpp"
#include "progression/tutorial/speech_bubble_panel.hpp"
#include "progression/tutorial/tutorial_hand_hub.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/panel_table.hpp"
#include "scenery/places/character_view.hpp"

namespace knickets::scenery {

using engine::Object;
using engine::Vec2;

namespace {

constexpr Vec2 BUBBLE_SCREEN{1280, 720};
constexpr Vec2 BUBBLE_SIZE{940, 230};
constexpr float BUBBLE_SHIFT = 130;  // to the right, leaving the left for the speaker
constexpr float SPEAKER_VIEW = 330;  // the character view, standing on the card's left end
constexpr float BUBBLE_LIFT = 28;    // from the bottom of the screen
constexpr Vec2 NAME_TAG_SIZE{260, 64};
constexpr float BUBBLE_WORDS_SIZE = 40;
constexpr float NAME_WORDS_SIZE = 32;
constexpr float POINTER_HAND_SIZE = 150;
constexpr float MORE_SIZE = 56;
constexpr float NOD_SCALE = 1.2f;
constexpr float NOD_SECONDS = 0.5f;  // real time: the game is paused under the bubble
constexpr float BUBBLE_DIM = 0.25f;  // how much the backdrop darkens the game behind

/// Takes every tap on the bubble, past the interface lock.
class BubbleTap : public engine::Component, public engine::PointerClickHandler {
public:
    engine::Ref<SpeechBubblePanel> panel;
    void OnPointerClick(engine::PointerEvent&) override {
        if (SpeechBubblePanel* p = panel.Get()) p->Close();
    }
};

/// Nods while it is on screen; a tween would end the first time the bubble hides.
class Nod : public engine::Component {
public:
    void OnEnable() override {
        Xform().SetLocalScale(engine::Vec3{1});
        engine::Tween::Scale(Self(), NOD_SCALE, NOD_SECONDS, engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetIgnoreTimeScale();
    }
    void OnDisable() override { engine::Tweens::Kill(Host()); }
};

/// The name tag's pill shows only while there is a name on it: a screen that shows no names (Chinese)
/// hides the name, and an empty pill would look broken.
class NameTagFollowsName : public engine::Component {
public:
    engine::Ref<engine::Object> name;
    void LateUpdate() override {
        const engine::Object* words = name.Get();
        if (auto* pill = Host().Get<engine::UiImage>()) pill->SetEnabled(words && words->ActiveSelf());
    }
};

engine::RectTransform& StretchToParent(Object& object) {
    auto& rect = *object.Get<engine::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    return rect;
}

}  // namespace

SpeechBubblePanel& BuildSpeechBubblePanel(Object& canvas) {
    engine::RectTransform& root = kit::Element(canvas, "SpeechBubblePanel", BUBBLE_SCREEN);
    StretchToParent(root.Host());
    Object& host = root.Host();
    auto& backdrop = host.Add<engine::UiImage>();
    backdrop.color = engine::Color{kit::Ink().r, kit::Ink().g, kit::Ink().b, BUBBLE_DIM};
    auto& panel = host.Add<SpeechBubblePanel>();
    kit::PreparePanel(panel);
    host.Add<BubbleTap>().panel = panel;

    engine::UiImage& card = kit::Picture(host, "Bubble", "card", kit::Paper(), BUBBLE_SIZE);
    auto& cardRect = *card.Host().Get<engine::RectTransform>();
    cardRect.anchorMin = cardRect.anchorMax = {0.5f, 0};
    cardRect.pivot = {0.5f, 0};
    cardRect.anchoredPosition = {BUBBLE_SHIFT, BUBBLE_LIFT};
    // Solid while it rests: the game behind it and the dimming over the game are drawn only around it.
    kit::MarkSolid(card, kit::CARD_SIDE_PIXELS);

    engine::RawImage& speaker = CharacterView(host, SPEAKER_VIEW);
    auto& speakerRect = *speaker.Host().Get<engine::RectTransform>();
    speakerRect.anchorMin = speakerRect.anchorMax = {0, 0};
    speakerRect.pivot = {0.5f, 0};
    speakerRect.anchoredPosition = {SPEAKER_VIEW / 2, 0};

    engine::UiImage& tag =
        kit::Picture(card.Host(), "NameTag", "pill-button", kit::Colours(kit::Tone::Lemon).main, NAME_TAG_SIZE);
    auto& tagRect = *tag.Host().Get<engine::RectTransform>();
    tagRect.anchorMin = tagRect.anchorMax = {0, 1};
    tagRect.anchoredPosition = {NAME_TAG_SIZE.x / 2 + kit::GAP, 0};
    engine::Text& name = kit::Words(tag.Host(), "Name", "", NAME_WORDS_SIZE, kit::Paper(), 3);
    panel.knicketName = name.Host().Add<Localize>();
    tag.Host().Add<NameTagFollowsName>().name = name.Host();

    engine::Text& words = kit::Words(card.Host(), "Message", "", BUBBLE_WORDS_SIZE, kit::Ink(), 0);
    words.wrap = true;
    words.Host().Get<engine::RectTransform>()->sizeDelta = {BUBBLE_SIZE.x - 4 * kit::GAP, BUBBLE_SIZE.y - 2 * kit::GAP};
    panel.message = words.Host().Add<Localize>();

    // A small arrow that nods in the corner: tap, and there is more.
    engine::UiImage& more =
        kit::Picture(card.Host(), "More", "glyph-play", kit::Colours(kit::Tone::Sky).main, {MORE_SIZE, MORE_SIZE});
    auto& moreRect = *more.Host().Get<engine::RectTransform>();
    moreRect.anchorMin = moreRect.anchorMax = {1, 0};
    moreRect.anchoredPosition = {-MORE_SIZE, MORE_SIZE};
    more.Host().Add<Nod>();

    ApplyPanelFlags(panel);
    host.SetActive(false);
    return panel;
}

TutorialHandHub& BuildTutorialHandHub(Object& canvas) {
    // A layer over the whole screen with its middle at the screen's, which the hand moves in.
    engine::RectTransform& layer = kit::Element(canvas, "PointerLayer", BUBBLE_SCREEN);
    StretchToParent(layer.Host());
    engine::RectTransform& root = kit::Element(layer.Host(), "TutorialHandHub", {POINTER_HAND_SIZE, POINTER_HAND_SIZE});
    Object& host = root.Host();
    auto& hand = host.Add<TutorialHandHub>();
    engine::UiImage& up =
        kit::Picture(host, "Hand", "hand", engine::Color{1, 1, 1, 1}, {POINTER_HAND_SIZE, POINTER_HAND_SIZE});
    // Pressing: the same hand a little smaller and darker, as a finger pushed into the glass.
    engine::UiImage& down = kit::Picture(host, "HandPressed", "hand", kit::Colours(kit::Tone::Peach).tint,
                                         {POINTER_HAND_SIZE * 0.9f, POINTER_HAND_SIZE * 0.9f});
    hand.handPicture = up.Host();
    hand.handPressPicture = down.Host();
    hand.fingerOffsetAmount = POINTER_HAND_SIZE / 2;
    layer.Host().SetAsLastSibling();  // over every panel built so far
    return hand;
}

}  // namespace knickets::scenery
