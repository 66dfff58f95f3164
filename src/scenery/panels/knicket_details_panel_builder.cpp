// A figure up close: the big picture on a glow of its rarity's colour, its name, a rarity badge, how many
// the child has (or "New!"), a heart to keep it as a favourite and a tick to close. Won in a reveal, the
// figure springs out over turning rays with confetti; opened from the book it simply pops in.
#include <array>

#include "economy/book/selected_dot.hpp"
#include "economy/collection/knicket_details_panel.hpp"
#include "engine/anim/tween.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/touch_catcher.hpp"
#include "engine/ui/ui_image.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/economy_panel_builders.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

using namespace engine;

namespace details_look {

// Children added to the card are meant to stand one under another, so these sizes share its 590
// units of height: the stage takes 270 and the badge row 60 before spacing, words and footer.
constexpr Vec2 CARD_SIZE{640, 590};  // with its ribbon and tick, within 720 units
constexpr float ROW_SPACING = 10;    // so the picture, name, rarity and count clear the tick
constexpr float PICTURE_SIZE = 250;
constexpr float GLOW_SIZE = 270;
constexpr Vec2 BADGE_SIZE{300, 60};
constexpr float NAME_SIZE = 48;
constexpr float COUNT_SIZE = 34;
constexpr float RAYS_RADIUS = 300;
constexpr float HEART_SIZE = 56;
// The picture starts at a fifth of its size and reaches full size in this many seconds, won or
// not.
constexpr float POP_SECONDS = 0.45f;
constexpr float POP_FROM = 0.2f;

// Each rarity's tone, in the panel's order: common, rare, ultra rare, limited, special, doll exclusive.
constexpr std::array<kit::Tone, 6> RARITY_TONES{kit::Tone::Sky,   kit::Tone::Mint,  kit::Tone::Pink,
                                                kit::Tone::Lemon, kit::Tone::Grape, kit::Tone::Peach};
// Position pairs these with RARITY_TONES, and both follow the panel's RARITIES: index 2 gives Pink
// and the UltraRare term. Reordering one list alone would show a rarity's name in another's
// colour.
constexpr std::array<const char*, 6> RARITY_TERMS{
    "KnicketDetailsPanel/Common",         "KnicketDetailsPanel/Rare",           "KnicketDetailsPanel/UltraRare",
    "KnicketDetailsPanel/LimitedEdition", "KnicketDetailsPanel/SpecialEdition", "KnicketDetailsPanel/GlimmieExclusive"};

// Builds one rarity's pill, hidden to begin with. The index picks tone and term without a bounds
// check, so it must stay below six; it also goes into the object's name, as in "Badge2".
Object& Badge(Object& parent, size_t rarity) {
    const kit::ToneColours& tone = kit::Colours(RARITY_TONES[rarity]);
    Object& badge = kit::Picture(parent, "Badge" + std::to_string(rarity), "pill-button", tone.main, BADGE_SIZE).Host();
    Text& words = kit::Words(badge, "Words", kit::Words(RARITY_TERMS[rarity]), 30, kit::Paper(), 3);
    words.outlineColor = tone.shade;
    badge.SetActive(false);
    return badge;
}

/// The little drama of the picture arriving.
void Flourish(Ref<Object> card, Ref<Object> figure, Ref<Object> rays, Ref<UiImage> glow,
              const KnicketDetailsPanel& panel, bool isUnlocking) {
    // The card carries the confetti and the figure the pop, so without either there is nothing to
    // play. Glow and rays are tested on their own further down and may be absent.
    if (!card || !figure) return;
    if (const Knicket* k = panel.DisplayedKnicket(); k && glow) {
        // The rarity's place in RARITIES becomes the index into RARITY_TONES. One that isn't
        // listed keeps index 0 and glows in Sky, the common tone.
        size_t rarity = 0;
        for (size_t i = 0; i < KnicketDetailsPanel::RARITIES.size(); ++i)
            if (k->Rarity == KnicketDetailsPanel::RARITIES[i]) rarity = i;
        glow->color = kit::Colours(RARITY_TONES[rarity]).tint;
        // The colour was written straight to the field, so the image is marked dirty for the new
        // tint to be drawn.
        glow->SetDirty();
    }
    // Set both ways, because the same panel serves again: rays left on by a win must go off when a
    // figure is next opened from the book.
    if (rays) rays->SetActive(isUnlocking);
    // The last showing left the scale at 1, so it has to go back to 0.2 first or the tween would
    // have nowhere to grow from.
    figure->transform.SetLocalScale(Vec3{POP_FROM, POP_FROM, 1});
    // OutBack runs a little past full size before settling, which gives the spring. Ignoring the
    // time scale lets it play while the game's time is stopped.
    Tween::Scale(figure, Vec3{1, 1, 1}, POP_SECONDS, Ease::OutBack).SetIgnoreTimeScale();
    if (isUnlocking) {
        kit::Confetti(*card, {0, 120, 0}, 26);
        // The reach is 250 * 0.55 = 137.5, slightly beyond the picture's half width of 125, so the
        // sparkles show round its edge.
        kit::Sparkles(*figure, {0, 0, 0}, PICTURE_SIZE * 0.55f, 2);
        kit::PlayEffect("success", 1.1f);
    }
}

}  // namespace details_look

// Builds the panel once on the canvas and hands it the parts it fills in later. The order of
// creation is the order down the card: stage, name, badges, count and footer, with the heart kept
// out of the column.
void BuildKnicketDetailsPanel(Object& canvas) {
    using namespace details_look;
    auto [panel, card] =
        kit::Popup<KnicketDetailsPanel>(canvas, "KnicketDetailsPanel/Title", kit::Tone::Grape, CARD_SIZE);
    if (auto* column = card.Get<VerticalLayoutGroup>()) column->spacing = ROW_SPACING;

    // The stage asks the column for a fixed 270 square. The rays inside it, 600 across, can then
    // spread past it without pushing the name and badge down.
    Object& stage = kit::Element(card, "Stage", Vec2{GLOW_SIZE}).Host();
    auto& stageSize = stage.Add<LayoutElement>();
    stageSize.preferredWidth = stageSize.preferredHeight = GLOW_SIZE;
    // Rays, glow and picture are added from back to front, so the figure ends up on top.
    Object& rays = kit::Element(stage, "Rays", {0, 0}).Host();
    kit::RayBurst(rays, {0, 0, 0}, RAYS_RADIUS, kit::Tone::Lemon);
    UiImage& glow = kit::Picture(stage, "Glow", "card", kit::Paper(), Vec2{GLOW_SIZE});
    UiImage& picture = kit::Picture(stage, "Picture", "card", Color{1, 1, 1, 1}, Vec2{PICTURE_SIZE});
    picture.preserveAspect = true;

    Text& name = kit::Words(card, "Name", "", NAME_SIZE, kit::Paper(), NAME_SIZE * 0.14f);
    // The name is empty while building, so its box can't be taken from the words: it is set by
    // hand to 580 wide and 62.4 high, and the layout is asked for the same width.
    name.Host().Get<RectTransform>()->sizeDelta = {CARD_SIZE.x - 60, NAME_SIZE * 1.3f};
    name.Host().Get<LayoutElement>()->preferredWidth = CARD_SIZE.x - 60;

    Object& badges = kit::Element(card, "Badges", BADGE_SIZE).Host();
    auto& badgesSize = badges.Add<LayoutElement>();
    badgesSize.preferredWidth = BADGE_SIZE.x;
    badgesSize.preferredHeight = BADGE_SIZE.y;
    // The badges share one holder of a single badge's size, so they lie on the same spot and the
    // column keeps its height whichever is shown. The panel's array must not be longer than the
    // six tones and terms.
    for (size_t i = 0; i < panel.rarityBadge.size(); ++i) {
        panel.rarityBadge[i] = Badge(badges, i);
        panel.panelBGRarity[i] = kit::InterfaceSprite("card");
    }

    Text& count = kit::Words(card, "Count", "", COUNT_SIZE, kit::Ink(), 0);
    count.Host().Get<RectTransform>()->sizeDelta = {300, COUNT_SIZE * 1.3f};
    count.Host().Get<LayoutElement>()->preferredWidth = 300;

    // The heart sits in the card's top corner, clear of the column: red when kept, pale when not.
    auto& heartArea = kit::Element(card, "Heart", Vec2{HEART_SIZE + 24});
    // Without this the column would place the heart as one more row and the corner offset below
    // would be lost.
    heartArea.Host().Add<LayoutElement>().ignoreLayout = true;
    heartArea.anchorMin = heartArea.anchorMax = {1, 1};
    heartArea.anchoredPosition = {-70, -80};
    heartArea.Host().Add<TouchCatcher>();
    kit::Picture(heartArea.Host(), "Disc", "round-button", kit::Paper(), Vec2{HEART_SIZE + 24});
    // Both hearts have the same size and place; SelectedDot is given one for each state, so a
    // change of favourite doesn't shift anything.
    Object& full = kit::Picture(heartArea.Host(), "On", "heart", Color{1, 1, 1, 1}, Vec2{HEART_SIZE}).Host();
    Object& empty =
        kit::Picture(heartArea.Host(), "Off", "heart", kit::Ink().WithAlpha(0.18f), Vec2{HEART_SIZE}).Host();
    auto& dot = heartArea.Host().Add<SelectedDot>();
    dot.selectedObject = full;
    dot.unselectedObject = empty;
    BetterButton& heart = heartArea.Host().Add<BetterButton>();
    heart.OnClickHandler().Add(panel, &KnicketDetailsPanel::OnFavouriteHeartClicked);

    Object& footer = kit::Footer(card);
    BetterButton& close = kit::RoundButton(footer, "Close", "tick", kit::Tone::Mint);
    close.OnClickHandler().Add(panel, &KnicketDetailsPanel::Close);

    panel.nameText = name;
    panel.duplicateText = count;
    panel.panelBackground = glow;
    panel.knicketImage = picture;
    panel.transparentImage = kit::InterfaceSprite("sparkle");
    panel.favouritedDot = dot;
    panel.uILockExclusions = {Ref<Object>(close.Host()), Ref<Object>(heart.Host())};
    // The callback outlives this function, so it holds copies of Refs instead of the local
    // references. The panel's own Ref is tested before it is used, and Flourish tests the others.
    Ref<Object> cardRef(card), figureRef(picture.Host()), raysRef(rays);
    Ref<UiImage> glowRef(glow);
    Ref<KnicketDetailsPanel> panelRef(panel);
    panel.onFilled = [cardRef, figureRef, raysRef, glowRef, panelRef](bool isUnlocking) {
        if (panelRef) Flourish(cardRef, figureRef, raysRef, glowRef, *panelRef, isUnlocking);
    };
    ApplyPanelFlags(panel);
}

}  // namespace knickets::scenery
