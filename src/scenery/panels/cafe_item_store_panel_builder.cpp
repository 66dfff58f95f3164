// The furniture store: a pop-up with three tabs (furniture, rugs, decorations); the furniture tab has a
// row of categories over its grid. Each card shows the piece, its name and what it takes to get it.
#include <array>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/panels/tab_panel_tab.hpp"
#include "framework/panels/tab_sub_panel.hpp"
#include "hub/cafe/cafe_item_store_panel.hpp"
#include "hub/cafe/cafe_item_ui.hpp"
#include "hub/cafe/furniture_manager.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/grid.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/term_words.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/cafe_panel_builders.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

using namespace engine;

namespace store_look {
// The card with its ribbon stays within 720 units; the grid shows a row and the top of the next, so it
// plainly scrolls.
constexpr Vec2 CARD_SIZE{1120, 600};
constexpr Vec2 PAGES_SIZE{1080, 396};
constexpr Vec2 GRID_SIZE{1060, 306};
constexpr Vec2 ITEM_SIZE{188, 236};
constexpr float PICTURE_SIZE = 120;
constexpr float NAME_HEIGHT = 44;  // two lines between the picture and the price
constexpr float NAME_SIZE = 21;
constexpr float STATUS_HEIGHT = 52;
constexpr float TAB_WIDTH = 250;
constexpr float CATEGORY_WIDTH = 168;
constexpr float CATEGORY_HEIGHT = 60;
constexpr float CATEGORY_PADDING = 14;  // from the pill's ends to its words

void Place(Object& o, Vec2 at) {
    o.Get<RectTransform>()->anchoredPosition = at;
}

Text& SmallWords(Object& parent, const char* name, Color colour, Vec2 size) {
    Text& text = kit::Words(parent, name, "", NAME_SIZE, colour, 0);
    text.Host().Get<RectTransform>()->sizeDelta = size;
    text.wrap = true;  // a long name takes a second line before it gets small
    text.autoSize = true;
    text.minSize = 14;
    text.maxSize = NAME_SIZE;
    return text;
}

/// A kit pill button made as low as the cell's other status pills: its face and gloss come down with it,
/// so that it draws no taller than it is.
void LowerPill(Object& pill, float height) {
    auto& rect = *pill.Get<RectTransform>();
    const float drop = rect.sizeDelta.y - height;
    rect.sizeDelta.y = height;
    if (auto* element = pill.Get<LayoutElement>()) element->preferredHeight = height;
    if (Object* face = pill.Find("Face")) face->Get<RectTransform>()->sizeDelta.y -= drop;
    if (Object* gloss = pill.Find("Gloss")) {
        auto& shine = *gloss->Get<RectTransform>();
        shine.sizeDelta.y = height * 0.3f;
        shine.anchoredPosition.y = height * 0.26f;
    }
}

void BuildItemCard(Object& root) {
    root.Add<RectTransform>().sizeDelta = ITEM_SIZE;
    auto& cell = root.Add<CafeItemUI>();
    auto& card = root.Add<UiImage>();
    card.sprite = kit::InterfaceSprite("card");
    if (card.sprite && card.sprite->border != Vec4{0}) card.type = UiImage::Type::Sliced;
    card.color = kit::Paper();
    auto& picture = kit::Element(root, "Picture", Vec2{PICTURE_SIZE}).Host().Add<UiImage>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    Place(picture.Host(), {0, ITEM_SIZE.y / 2 - PICTURE_SIZE / 2 - 8});
    cell.itemImage = picture;
    Text& name = SmallWords(root, "Name", kit::Ink(), {ITEM_SIZE.x - 16, NAME_HEIGHT});
    Place(name.Host(), {0, ITEM_SIZE.y / 2 - PICTURE_SIZE - 8 - NAME_HEIGHT / 2});
    cell.nameText = name;

    const float statusY = -ITEM_SIZE.y / 2 + STATUS_HEIGHT / 2 + 8;
    // To buy: a mint pill with the price, which asks before it spends.
    BetterButton& buy = kit::PillButton(root, "Buy", "", kit::Tone::Mint, ITEM_SIZE.x - 24);
    LowerPill(buy.Host(), STATUS_HEIGHT);
    Place(buy.Host(), {0, statusY});
    Text& price = kit::Words(buy.Host(), "Price", "", 26, kit::Paper(), 2.5f);
    price.Host().Get<RectTransform>()->sizeDelta = {ITEM_SIZE.x - 30, STATUS_HEIGHT};
    buy.OnClickHandler().Add(cell, &CafeItemUI::PurchaseWithGems);
    cell.priceText = price;
    cell.notOwned = buy.Host();
    // Owned: a tick and a word of pride.
    Object& owned = kit::Picture(root, "Owned", "pill-button", kit::Colours(kit::Tone::Lemon).tint,
                                 {ITEM_SIZE.x - 24, STATUS_HEIGHT})
                        .Host();
    Place(owned, {0, statusY});
    Object& tick = kit::Picture(owned, "Tick", "tick", Color{1, 1, 1, 1}, Vec2{STATUS_HEIGHT - 12}).Host();
    Place(tick, {-ITEM_SIZE.x / 2 + 44, 0});
    Text& yours = kit::Label(owned, "CafeItemStorePanel/Owned", 24);
    Place(yours.Host(), {18, 0});
    cell.owned = owned;
    // Still to reach: the lock and the level it opens at.
    Object& locked = kit::Picture(root, "Locked", "pill-button", kit::Colours(kit::Tone::Grape).tint,
                                  {ITEM_SIZE.x - 24, STATUS_HEIGHT})
                         .Host();
    Place(locked, {0, statusY});
    Object& lock = kit::Picture(locked, "Lock", "lock", Color{1, 1, 1, 1}, Vec2{STATUS_HEIGHT - 12}).Host();
    Place(lock, {-ITEM_SIZE.x / 2 + 44, 0});
    Text& level = SmallWords(locked, "Level", kit::Colours(kit::Tone::Grape).shade, {ITEM_SIZE.x - 90, STATUS_HEIGHT});
    Place(level.Host(), {18, 0});
    cell.levelText = level;
    cell.locked = locked;
}

/// A category's name on its pill; a longer one shrinks to keep inside it.
void CategoryLabel(Object& pill, const std::string& term) {
    Text& words = kit::Label(pill, term, 24, true);
    if (auto* fit = words.Host().Get<kit::TermFit>()) {
        fit->room = CATEGORY_WIDTH - 2 * CATEGORY_PADDING;
        fit->Refit();
    }
}

/// A small lemon pill with the category's name; the kit's pills grow to their words, too wide for six.
BetterButton& CategoryButton(Object& parent, const std::string& term) {
    UiImage& face = kit::Picture(parent, "Button", "pill-button", kit::Colours(kit::Tone::Lemon).main,
                                 {CATEGORY_WIDTH, CATEGORY_HEIGHT});
    face.raycastTarget = true;
    CategoryLabel(face.Host(), term);
    auto& animator = face.Host().Add<Animator>();
    animator.controller = kit::ButtonController();
    animator.updateMode = Animator::UpdateMode::Unscaled;
    auto& button = face.Host().Add<BetterButton>();
    button.clickSound = AudioClip::Load("Audio/Effects/tap.ogg");
    return button;
}

/// One tab and its page; returns the page.
Object& TabAndPage(Object& tabs, Object& pages, const char* name, const std::string& term, kit::Tone tone) {
    Object& tabHost = kit::Element(tabs, std::string(name) + "Tab", {TAB_WIDTH, kit::PILL_BUTTON_HEIGHT}).Host();
    auto& element = tabHost.Add<LayoutElement>();
    element.preferredWidth = TAB_WIDTH;
    element.preferredHeight = kit::PILL_BUTTON_HEIGHT;
    auto& tab = tabHost.Add<TabPanelTab>();
    Object& lit = kit::Picture(tabHost, "Lit", "pill-button", kit::Colours(tone).shade,
                               {TAB_WIDTH + 12, kit::PILL_BUTTON_HEIGHT + 12})
                      .Host();
    tab.activeTab = lit;
    BetterButton& button = kit::PillButton(tabHost, std::string(name) + "Button", term, tone, TAB_WIDTH);
    tab.button = button;
    Object& page = kit::Element(pages, std::string(name) + "Page", PAGES_SIZE).Host();
    page.Add<TabSubPanel>();
    return page;
}
}  // namespace store_look

void BuildCafeItemStorePanel(Object& canvas) {
    using namespace store_look;
    auto [panel, card] =
        kit::Popup<CafeItemStorePanel>(canvas, "CafeItemStorePanel/Title", kit::Tone::Peach, CARD_SIZE);
    if (auto* column = card.Get<VerticalLayoutGroup>()) column->padding.bottom = kit::GAP;  // no footer under it
    Object& tabs = kit::Row(card);
    Object& pages = kit::Element(card, "Pages", PAGES_SIZE).Host();
    auto& pagesElement = pages.Add<LayoutElement>();
    pagesElement.preferredWidth = PAGES_SIZE.x;
    pagesElement.preferredHeight = PAGES_SIZE.y;

    Object& furniture = TabAndPage(tabs, pages, "Furniture", "CafeItemStorePanel/Furniture", kit::Tone::Peach);
    Object& rugs = TabAndPage(tabs, pages, "Rugs", "CafeItemStorePanel/Rugs", kit::Tone::Sky);
    Object& decorations = TabAndPage(tabs, pages, "Decorations", "CafeItemStorePanel/Decorations", kit::Tone::Mint);

    // The furniture tab: its six categories over one grid each.
    Object& categories = kit::Row(furniture, 10);
    Place(categories, {0, PAGES_SIZE.y / 2 - CATEGORY_HEIGHT / 2});
    const std::array<const char*, 6> terms{"Tables", "Chairs", "Sofas", "Armchairs", "SideTables", "TVs"};
    std::array<Ref<Object>*, 6> parents{&panel.tablesParent,    &panel.chairsParent,       &panel.couchesParent,
                                        &panel.armChairsParent, &panel.coffeeTablesParent, &panel.TVsParent};
    for (int i = 0; i < 6; ++i) {
        const std::string term = std::string("CafeItemStorePanel/") + terms[static_cast<size_t>(i)];
        Object& slot =
            kit::Element(categories, terms[static_cast<size_t>(i)], {CATEGORY_WIDTH, CATEGORY_HEIGHT}).Host();
        auto& slotElement = slot.Add<LayoutElement>();
        slotElement.preferredWidth = CATEGORY_WIDTH;
        slotElement.preferredHeight = CATEGORY_HEIGHT;
        // The chosen category shows as a lit plate where its button was.
        Object& lit = kit::Picture(slot, "Lit", "pill-button", kit::Colours(kit::Tone::Peach).shade,
                                   {CATEGORY_WIDTH, CATEGORY_HEIGHT})
                          .Host();
        CategoryLabel(lit, term);
        BetterButton& button = CategoryButton(slot, term);
        button.OnClickHandler().Add(panel, [&panel, i] { panel.OpenFurnitureCategory(i); });
        panel.furnitureTabs.push_back(button);
        Object& grid = kit::Grid(furniture, GRID_SIZE, 5, ITEM_SIZE);
        Place(*grid.Parent(), {0, -CATEGORY_HEIGHT / 2 - 12});
        *parents[static_cast<size_t>(i)] = grid;
        panel.furnitureContent.push_back(*grid.Parent());
    }
    Object& rugGrid = kit::Grid(rugs, PAGES_SIZE - Vec2{10}, 5, ITEM_SIZE);
    panel.rugsParent = rugGrid;
    Object& decorGrid = kit::Grid(decorations, PAGES_SIZE - Vec2{10}, 5, ITEM_SIZE);
    panel.decorationsParent = decorGrid;
    panel.cafeItemPrefab = BuildItemCard;

    BetterButton& close = kit::RoundButton(*card.Parent(), "CloseButton", "cross", kit::Tone::Pink);
    auto* closeRect = close.Host().Get<RectTransform>();
    closeRect->anchoredPosition = {CARD_SIZE.x / 2 - 10, CARD_SIZE.y / 2 - 10};
    close.OnClickHandler().Add(panel, [&panel] { panel.Close(); });
    ApplyPanelFlags(panel);
    card.Parent()->SetActive(false);
}

void BuildCafePanels(Object& canvas) {
    // The catalogue's keeper lives with the master scene: presents of furniture come from anywhere.
    canvas.AddChild("FurnitureManager").Add<FurnitureManager>();
    BuildCafeCustomisationPanel(canvas);
    BuildCafeItemStorePanel(canvas);
    BuildFurnitureGiftPanel(canvas);
}

}  // namespace knickets::scenery
