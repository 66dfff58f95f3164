// The customisation mode: a prompt over the room, a close button, a back button once something is
// picked, and a card of choices down the right-hand side. It has no backdrop: the room stays tappable.
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/better_button.hpp"
#include "hub/cafe/cafe_customisation_panel.hpp"
#include "hub/cafe/customise_cell.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/grid.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/cafe_panel_builders.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

using namespace engine;

namespace customise_look {
constexpr Vec2 CHOICES_SIZE{470, 560};
constexpr Vec2 CELL_SIZE{128, 128};
constexpr float CELL_RING = 10;  // of the selected ring beyond the card
constexpr float PICTURE_SHARE = 0.84f;
constexpr float LOCK_SIZE = 44;
// Measured to the button's middle: half its size plus 24, so 24 units stay clear between its rim
// and the screen's edge.
constexpr float EDGE = 24 + kit::ROUND_BUTTON_SIZE / 2;
constexpr Vec2 PROMPT_SIZE{620, 84};

// Pins an object to one point of its parent, given as fractions with {1, 1} the top right, and
// offsets it from there. With both anchors equal it keeps its own size instead of stretching. The
// object must already have a RectTransform, as the pointer is used unchecked.
void Anchor(Object& o, Vec2 anchor, Vec2 at) {
    auto* rect = o.Get<RectTransform>();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = at;
}

// Fills in a bare root: it adds the RectTransform itself, so the root must come without one. The
// panel is handed this function rather than a finished cell.
void BuildCell(Object& root) {
    root.Add<RectTransform>().sizeDelta = CELL_SIZE;
    auto& cell = root.Add<CustomiseCell>();
    Object& ring =
        kit::Picture(root, "Selected", "card", kit::Colours(kit::Tone::Mint).main, CELL_SIZE + Vec2{CELL_RING}).Host();
    cell.selectedItem = ring;
    auto& card = root.Add<UiImage>();
    card.sprite = kit::InterfaceSprite("card");
    // Slicing needs a sprite with a border; if the sprite is absent or has none, the image keeps
    // its default type.
    if (card.sprite && card.sprite->border != Vec4{0}) card.type = UiImage::Type::Sliced;
    card.color = kit::Paper();
    card.raycastTarget = true;
    auto& picture = kit::Element(root, "Picture", CELL_SIZE * PICTURE_SHARE).Host().Add<UiImage>();
    picture.preserveAspect = true;
    // The root's card takes the taps, and the button sits on that same root, so the picture must
    // not catch them first.
    picture.raycastTarget = false;
    cell.image = picture;
    // Veil and lock share one parent, so switching that object shows or hides both.
    Object& locked = kit::Element(root, "Locked", CELL_SIZE).Host();
    kit::Picture(locked, "Veil", "card", kit::Colours(kit::Tone::Grape).tint.WithAlpha(0.3f), CELL_SIZE);
    Object& lock = kit::Picture(locked, "Lock", "gem", Color{1, 1, 1, 1}, Vec2{LOCK_SIZE}).Host();
    // Works out as 64 - 26.4 = 37.6 on both axes. With half the lock being 22, it reaches 59.6 and
    // stays 4.4 units inside the cell's top right corner.
    lock.Get<RectTransform>()->anchoredPosition = CELL_SIZE / 2.f - Vec2{LOCK_SIZE * 0.6f};
    cell.lockedItem = locked;
    auto& animator = root.Add<Animator>();
    animator.controller = kit::ButtonController();
    // Unscaled time keeps the press animation running even while game time is slowed or stopped.
    animator.updateMode = Animator::UpdateMode::Unscaled;
    auto& button = root.Add<BetterButton>();
    button.clickSound = AudioClip::Load("Audio/Effects/tap.ogg");
    button.OnClickHandler().Add(cell, &CustomiseCell::CellSelected);
}
}  // namespace customise_look

void BuildCafeCustomisationPanel(Object& canvas) {
    using namespace customise_look;
    Object& host = kit::Element(canvas, "CafeCustomisationPanel", {0, 0}).Host();
    // The host fills the canvas, so the anchors given to its children below are fractions of the
    // whole screen.
    host.Get<RectTransform>()->Stretch();
    auto& panel = host.Add<CafeCustomisationPanel>();
    panel.HideWithAnimation = false;

    Object& prompt = kit::Picture(host, "Prompt", "pill-button", kit::Paper(), PROMPT_SIZE).Host();
    Anchor(prompt, {0.5f, 1}, {0, -70});
    kit::Label(prompt, "CafeCustomisationPanel/Select");
    panel.selectText = prompt;

    Object& choices = kit::Picture(host, "Choices", "card", kit::Colours(kit::Tone::Peach).tint, CHOICES_SIZE).Host();
    // -470 / 2 - 20 = -255 puts the card's right edge 20 units in from the screen's, with its
    // middle 20 below centre.
    Anchor(choices, {1, 0.5f}, {-CHOICES_SIZE.x / 2 - 20, -20});
    choices.Get<UiImage>()->raycastTarget = true;  // a tap between the cards is not a tap on the room
    // The grid is 440 wide; three cells of 128 take 384 of it and leave 56 for the gaps.
    panel.contentPanel = kit::Grid(choices, CHOICES_SIZE - Vec2{30}, 3, CELL_SIZE);
    panel.customiseCell = BuildCell;
    panel.choicesCard = choices;

    BetterButton& close = kit::RoundButton(host, "CloseButton", "cross", kit::Tone::Pink);
    Anchor(close.Host(), {1, 1}, {-EDGE, -EDGE});
    close.OnClickHandler().Add(panel, &CafeCustomisationPanel::CloseButtonPressed);
    BetterButton& back = kit::RoundButton(host, "BackButton", "back", kit::Tone::Sky);
    Anchor(back.Host(), {0, 1}, {EDGE, -EDGE});
    back.OnClickHandler().Add(panel, &CafeCustomisationPanel::BackButtonPressed);
    // Starts hidden, since nothing is picked yet; the panel keeps the button's object so that it
    // can show it later.
    back.Host().SetActive(false);
    panel.backButton = back.Host();

    ApplyPanelFlags(panel);
    host.SetActive(false);
}

}  // namespace knickets::scenery
