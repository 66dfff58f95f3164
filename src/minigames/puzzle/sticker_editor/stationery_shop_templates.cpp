/*
 * Builds the sticker editor's interface objects in code: stickers for the page, items for the side
 * lists, buttons and cards. The template functions return lambdas that do their work later, on the
 * root they are given, so sizes, flags and the icon template are captured by value; MenuButton and
 * SideListContent build at once under a parent. Shared helpers give a root its card, add pictures
 * that ignore taps and lay the lock on top. Later siblings draw over earlier ones, so the order in
 * which children are added counts.
 */
#include "engine/anim/tween.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/aspect_ratio_fitter.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/better_button.hpp"
#include "minigames/puzzle/sticker_editor/effect_list.hpp"
#include "minigames/puzzle/sticker_editor/generic_list_button.hpp"
#include "minigames/puzzle/sticker_editor/knicket_sticker.hpp"
#include "minigames/puzzle/sticker_editor/list_item_lock.hpp"
#include "minigames/puzzle/sticker_editor/press_squash.hpp"
#include "minigames/puzzle/sticker_editor/stationery_shop_parts.hpp"
#include "minigames/puzzle/sticker_editor/sticker_list_items.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/words.hpp"

namespace knickets::stationery_shop {

using namespace engine;
using kit::Tone;

namespace {
constexpr float STICKER_SIZE = 200;          // a figure sticker's box, interface units
constexpr float EMOTE_STICKER_SCALE = 0.6f;  // emote pictures are 256 pixels across
constexpr float LIST_PICTURE_SCALE = 0.36f;  // the same pictures in a list cell
constexpr float ITEM_NAME_SIZE = 18;
constexpr float NAME_ROW = 30;  // interface units under a figure's picture
constexpr float BUTTON_LABEL_SIZE = 26;
constexpr float PRICE_SIZE = 24;
constexpr float LIST_GAP = 12;

ClipPtr TapSound() {
    return AudioClip::Load("Audio/Effects/tap");
}

/// A picture inside an item that lets taps through to the item.
UiImage& Shown(Object& parent, const std::string& name, Vec2 size) {
    RectTransform& rect = kit::Element(parent, name, size);
    auto& image = rect.Host().Add<UiImage>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

/// The sliced card under an item or a button, `size` across.
UiImage& SlicedCard(Object& root, Vec2 size, const std::string& sprite, Color tint) {
    root.GetOrAdd<RectTransform>().sizeDelta = size;
    UiImage& card = root.Add<UiImage>();
    card.sprite = kit::InterfaceSprite(sprite);
    card.type = UiImage::Type::Sliced;
    card.color = tint;
    return card;
}

/// A sticker on the page, `scale` times its box, with the cross shown while it lies where it cannot stay.
template <class Sticker>
TemplateBuilder StickerOnPage(float scale) {
    // The box is the same for both kinds and the scale sits on the root, so the cross shrinks with
    // the picture: an emote at 0.6 shows a 120-unit box and a 60-unit cross.
    return [scale](Object& root) {
        auto& rect = root.Add<RectTransform>();
        rect.sizeDelta = Vec2{STICKER_SIZE};
        if (scale != 1) root.transform.SetLocalScale(Vec3{scale});
        auto& image = root.Add<UiImage>();
        image.preserveAspect = true;
        auto& sticker = root.Add<Sticker>();
        sticker.image = &image;
        sticker.onCreateSound = AudioClip::Load("Audio/Effects/pop-in");
        UiImage& cross = kit::Picture(root, "Invalid", "cross", Color{1, 1, 1, 1}, Vec2{STICKER_SIZE * 0.5f});
        cross.raycastTarget = false;
        cross.Host().SetActive(false);
        sticker.invalidImage = &cross.Host();
    };
}

/// The dimmed lock over an item (or over its picture, `at` from its middle) with its gem price; the item's
/// greyed graphics are added by the caller.
ListItemLock& Lock(Object& item, Vec2 size, Vec2 at = {0, 0}) {
    // Padlock and price are children of the shade and sized from it: over 100 by 100 units the
    // padlock is 42 wide, 8 above the middle, and the price 32 below it.
    UiImage& shade = kit::Picture(item, "Lock", "card", kit::Ink().WithAlpha(0.28f), size);
    shade.raycastTarget = false;
    Object& host = shade.Host();
    kit::Place(host, at);
    auto& lock = host.Add<ListItemLock>();
    UiImage& padlock = kit::Picture(host, "Padlock", "lock", Color{1, 1, 1, 1}, Vec2{size.x * 0.42f});
    padlock.raycastTarget = false;
    kit::Place(padlock.Host(), {0, size.y * 0.08f});
    Text& price = kit::Words(host, "Price", "", PRICE_SIZE, kit::Paper(), 2);
    price.raycastTarget = false;
    kit::Place(price.Host(), {0, -size.y * 0.32f});
    lock.priceText = &price;
    return lock;
}

// The item component must already exist, as its image is filled in here; `lock` is handed back for
// the caller to store. The holder is added before the lock, so the lock draws over the picture.
void ItemBase(Object& root, Vec2 size, GenericListItem& item, Color tint, ListItemLock*& lock, bool nameRow) {
    UiImage& card = SlicedCard(root, size, "card", tint);
    Object& holder = kit::Element(root, "Holder", Vec2{size.x}).Host();
    holder.transform.SetLocalScale(Vec3{LIST_PICTURE_SCALE});
    if (nameRow) kit::Place(holder, {0, size.y * 0.08f});
    // Dividing by the holder's scale cancels it: in a 100-wide item the picture is 222 units
    // inside the holder and shows 80 wide. A picture set to a native 256 pixels instead shows
    // about 92 wide.
    item.image = &Shown(holder, "Picture", Vec2{size.x * 0.8f / LIST_PICTURE_SCALE});
    // With a name under the picture, the lock covers the picture alone and leaves the name readable.
    const Vec2 lockSize = nameRow ? Vec2{size.x, size.y - NAME_ROW} : size;
    // Moving up by half the name row keeps the lock's top on the card's top: a 130-high card gives
    // a lock 100 high, centred 15 up, from -35 to 65.
    lock = &Lock(root, lockSize, {0, nameRow ? NAME_ROW / 2 : 0});
    lock->greyedImages = {Ref<Graphic>(&card), Ref<Graphic>(item.image.Get())};
    root.Add<PressSquash>();
}
}  // namespace

TemplateBuilder KnicketStickerTemplate() {
    return StickerOnPage<KnicketSticker>(1);
}

TemplateBuilder EmoteStickerTemplate() {
    return StickerOnPage<EmoteSticker>(EMOTE_STICKER_SCALE);
}

TemplateBuilder DraggedIconTemplate() {
    return [](Object& root) {
        // 140 units at a scale of 0.7 show as 98. For emotes IconFor replaces the size with the
        // picture's own, so a 256-pixel one shows at about 179; the scale stays.
        root.Add<RectTransform>().sizeDelta = Vec2{STICKER_SIZE * 0.7f};
        root.transform.SetLocalScale(Vec3{0.7f});
        auto& image = root.Add<UiImage>();
        image.preserveAspect = true;
        image.raycastTarget = false;
    };
}

ListTemplate KnicketItemTemplate(const TemplateBuilder& icon) {
    return {[icon](Object& root) {
                auto& item = root.Add<KnicketListItem>();
                item.draggedImagePrefab = icon;
                ListItemLock* lock = nullptr;
                ItemBase(root, FIGURE_ITEM_SIZE, item, kit::Paper(), lock, true);
                Text& name = kit::Words(root, "Name", "", ITEM_NAME_SIZE, kit::Ink(), 0);
                name.raycastTarget = false;
                name.Rect().sizeDelta = {FIGURE_ITEM_SIZE.x - 8, 26};
                // The text's middle lies 17 units above the card's bottom, so its 26 units run
                // from 4 to 30, ending just where the lock begins.
                kit::Place(name.Host(), {0, (NAME_ROW - FIGURE_ITEM_SIZE.y) / 2 + 2});
                // The holder is child 0 and the lock child 1 by now; taking index 1 pushes the
                // lock to 2.
                name.Host().SetSiblingIndex(1);  // under the lock
                item.knicketNameText = &name;
                // IsUnlocked reads a figure with no lock as locked, so this link must be set.
                item.lockState = lock;
            },
            FIGURE_ITEM_SIZE};
}

ListTemplate EmoteItemTemplate(const TemplateBuilder& icon, bool textPack) {
    return {[icon, textPack](Object& root) {
                auto& item = root.Add<EmoteListItem>();
                item.draggedImagePrefab = icon;
                ListItemLock* lock = nullptr;
                ItemBase(root, EMOTE_ITEM_SIZE, item, kit::Colours(textPack ? Tone::Lemon : Tone::Sky).tint, lock,
                         false);
                // SetEmoteItem looks for the fitter on the picture's own object and, unless told
                // to use the native size, gives it the loaded sprite's ratio.
                if (textPack) item.image->Host().Add<AspectRatioFitter>();
                item.lockState = lock;
            },
            EMOTE_ITEM_SIZE};
}

TemplateBuilder ListButtonTemplate(bool withPackIcon) {
    return [withPackIcon](Object& root) {
        SlicedCard(root, LIST_BUTTON_SIZE, "pill-button", kit::Colours(withPackIcon ? Tone::Sky : Tone::Mint).main);
        auto& button = root.Add<DelegateListButton>();
        button.onClickSound = TapSound();
        root.Add<PressSquash>();
        // The label fills what the icon or the count leaves of the button.
        constexpr float SIDE = 88, PAD = 18;
        Text& label = kit::Words(root, "Label", "", BUTTON_LABEL_SIZE, kit::Paper(), 2.5f);
        label.raycastTarget = false;
        // A team's name of two or three words takes two lines before it shrinks.
        label.wrap = true;
        label.autoSize = true;
        label.minSize = 14;
        label.maxSize = BUTTON_LABEL_SIZE;
        // On a button 300 wide the label is 176: with an icon it is centred 44 to the right and
        // runs from -44 to 132, leaving 18 free at the right edge and 106 at the left. The count
        // form mirrors this.
        label.Rect().sizeDelta = {LIST_BUTTON_SIZE.x - SIDE - 2 * PAD, LIST_BUTTON_SIZE.y - 24};
        kit::Place(label.Host(), {withPackIcon ? SIDE / 2 : -SIDE / 2, 0});
        if (withPackIcon) {
            UiImage& icon = Shown(root, StationeryShopEmotePopulator::PACK_ICON, Vec2{64});
            kit::Place(icon.Host(), {-LIST_BUTTON_SIZE.x / 2 + 50, 0});
            icon.Host().SetActive(false);
            return;
        }
        // The pill is 78 wide and centred 53 in from the right edge, which leaves 14 units to the
        // edge and 14 to the label.
        UiImage& pill = kit::Picture(root, "UI_Col_Child_CountBG", "card", kit::Paper(), {SIDE - 10, 44});
        pill.raycastTarget = false;
        kit::Place(pill.Host(), {LIST_BUTTON_SIZE.x / 2 - SIDE / 2 - PAD / 2, 0});
        Text& count = kit::Words(pill.Host(), "UI_Col_Child_CountText", "", 22, kit::Colours(Tone::Mint).shade, 0);
        count.raycastTarget = false;
    };
}

TemplateBuilder BrushButtonTemplate() {
    return [](Object& root) {
        UiImage& card = SlicedCard(root, EMOTE_ITEM_SIZE, "card", kit::Paper());
        auto& item = root.Add<EffectListItem>();
        item.onClickSound = TapSound();
        item.buttonImage = &card;
        item.selectedBackground = kit::InterfaceSprite("card");  // the ring says it; the card stays
        root.Add<PressSquash>();
        // 14 units larger both ways, so it reaches 7 past the card on each side. It stays first
        // among the children, so the brush picture and the lock draw over it.
        UiImage& ring = kit::Picture(root, "Selected", "card", kit::Colours(Tone::Pink).main, EMOTE_ITEM_SIZE + 14.f);
        ring.raycastTarget = false;
        ring.type = UiImage::Type::Sliced;
        ring.Host().SetAsFirstSibling();
        ring.Host().SetActive(false);
        item.selectedHighlight = &ring.Host();
        item.effectImage = &Shown(root, "Brush", EMOTE_ITEM_SIZE * 0.7f);
        ListItemLock& lock = Lock(root, EMOTE_ITEM_SIZE);
        lock.greyedImages = {Ref<Graphic>(&card), Ref<Graphic>(item.effectImage.Get())};
        item.lockState = &lock;
    };
}

TemplateBuilder BackgroundCardTemplate(Vec2 size) {
    return [size](Object& root) {
        SlicedCard(root, size, "card", kit::Paper());
        auto& button = root.Add<BetterButton>();
        button.clickSound = TapSound();
        root.Add<PressSquash>();
        // Leaves 9 units of card on each side; with the aspect no longer kept, the picture fills
        // that box and stretches if the shapes differ.
        UiImage& picture = Shown(root, "Picture", size - Vec2{18});
        picture.preserveAspect = false;
    };
}

TemplateBuilder GalleryCardTemplate(Vec2 size) {
    return [size](Object& root) {
        SlicedCard(root, size, "card", kit::Colours(Tone::Grape).main);
        auto& button = root.Add<BetterButton>();
        button.clickSound = TapSound();
        root.Add<PressSquash>();
        // The parts are shares of the height, so the icon's foot and the label's head meet at any
        // size: at 200 high the icon runs from 70 down to -30 and the label from -30 to -90.
        UiImage& icon = Shown(root, "Icon", Vec2{size.y * 0.5f});
        icon.SetSprite(kit::InterfaceSprite("sticker-gallery"));
        kit::Place(icon.Host(), {0, size.y * 0.1f});
        Text& label = kit::Label(root, "StationeryShop/Gallery", size.y > 120 ? 28.f : 20.f, true);
        label.raycastTarget = false;
        label.Rect().sizeDelta = {size.x - 12, size.y * 0.3f};
        kit::ShrinkToFit(label);  // "my pictures" is long in some languages
        kit::Place(label.Host(), {0, -size.y * 0.3f});
    };
}

Object& MenuButton(Object& parent, const std::string& name, const std::string& term, const std::string& picture,
                   Color tone) {
    Object& root = kit::Element(parent, name, MENU_BUTTON_SIZE).Host();
    SlicedCard(root, MENU_BUTTON_SIZE, "card", tone);
    auto& button = root.Add<DelegateListButton>();
    button.onClickSound = TapSound();
    root.Add<PressSquash>();
    UiImage& icon = Shown(root, "Icon", Vec2{84});
    icon.SetSprite(kit::InterfaceSprite(picture));
    kit::Place(icon.Host(), {-MENU_BUTTON_SIZE.x / 2 + 60, 0});
    Text& label = kit::Label(root, term, 30, true);
    label.raycastTarget = false;
    label.autoSize = true;
    label.minSize = 16;
    label.maxSize = 30;
    // The icon ends 102 units from the left edge; the label begins at 108 and stops 16 short of
    // the right edge, whatever the button's width.
    label.Rect().sizeDelta = {MENU_BUTTON_SIZE.x - 124, MENU_BUTTON_SIZE.y - 20};
    kit::Place(label.Host(), {46, 0});
    return root;
}

Object& SideListContent(Object& window, const std::string& name, bool grid, Vec2 cell) {
    // Anchored along the window's whole top edge with its pivot at the top, the content takes the
    // window's width and grows downwards. `cell` matters to the grid alone.
    RectTransform& content = kit::Element(window, name, {0, 0});
    content.SetAnchors({0, 1}, {1, 1});
    content.pivot = {0.5f, 1};
    Object& host = content.Host();
    if (grid) {
        auto& layout = host.Add<GridLayoutGroup>();
        layout.cellSize = cell;
        layout.spacing = {LIST_GAP, LIST_GAP};
        layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        layout.constraintCount = 2;
        layout.childAlignment = Alignment::UpperCenter;
        layout.padding = {0, 0, LIST_GAP, LIST_GAP};
    } else {
        auto& layout = host.Add<VerticalLayoutGroup>();
        layout.spacing = LIST_GAP;
        layout.childAlignment = Alignment::UpperCenter;
        layout.childForceExpandWidth = false;
        layout.childForceExpandHeight = false;
        layout.padding = {0, 0, LIST_GAP, LIST_GAP};
    }
    // The element starts with no height; this takes it from the layout, so it follows the number
    // of items.
    host.Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    return host;
}

}  // namespace knickets::stationery_shop
