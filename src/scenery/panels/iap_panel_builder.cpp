// The store: four tabs over four pages of chunky product cards, every card a button. Boxes bought with
// gems, the doubler and the VIP box; gems and the shops that money can open; keys; and the specials: the
// starter pack and the offers the backend sends.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "economy/blind_box/blind_box_button.hpp"
#include "economy/store/iap_button.hpp"
#include "economy/store/iap_panel.hpp"
#include "economy/store/iap_special.hpp"
#include "economy/store/iap_specials_sub_panel.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/panels/tab_panel_tab.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/panel_table.hpp"
#include "scenery/panels/store_cards.hpp"
#include "scenery/panels/store_panel_builders.hpp"

namespace knickets::scenery {

using namespace engine;
using kit::Tone;

namespace {

constexpr Vec2 STORE_CARD{1040, 530};  // fits 4:3 across and 21:9 from top to bottom
constexpr Vec2 STORE_PAGE_SIZE{920, 300};
constexpr float STORE_TAB_WIDTH = 196;
constexpr float STORE_TAB_SCALE = 0.88f;
constexpr float STORE_CARD_GAP = 12;
constexpr Vec2 STORE_SPECIAL_CARD{176, 300};
// The starter pack is the page's own offer, and most days its only one: a wide card, its present larger.
constexpr Vec2 STORE_STARTER_CARD{400, 300};
constexpr float STORE_STARTER_HEAP_SCALE = 1.25f;
constexpr Vec2 STORE_STARTER_HEAP_AT{0, 48};
constexpr float STORE_STARTER_LOOT = 76;
constexpr float STORE_STARTER_LOOT_X = 96;
constexpr int STORE_SPECIAL_CELLS = 4;  // one per special product
constexpr float STORE_SPECIAL_TITLE_SIZE = 26;
constexpr float STORE_SPECIAL_TEXT_SIZE = 18;
constexpr float STORE_CLOCK_SIZE = 24;

struct StoreProduct {
    const char* id;
    GiftType type;
    int amount1, amount2;
    CardLook look;
};

// What the buttons reveal matches what the store controller grants. A gem-and-key gift shows its first
// amount by the key, a key-and-gem gift by the gem.
const std::vector<StoreProduct>& StoreGemProducts() {
    static const std::vector<StoreProduct> products{
        {"gem_pack_1", GiftType::Gems, 110, 0, {"gem", 1, "110", "IAPPanel/Caption/Handful", Tone::Sky}},
        {"gem_pack_2", GiftType::Gems, 550, 0, {"gem", 2, "550", "IAPPanel/Caption/Bag", Tone::Sky}},
        {"gem_pack_3", GiftType::Gems, 1100, 0, {"gem", 3, "1100", "IAPPanel/Caption/Chest", Tone::Sky}},
        {"gem_mega_pack",
         GiftType::GemAndKeys,
         30,
         2200,
         {"gem", 5, "2200", "IAPPanel/Caption/GemMega", Tone::Grape, "", true}},
    };
    return products;
}

const std::vector<StoreProduct>& StoreKeyProducts() {
    static const std::vector<StoreProduct> products{
        {"key_pack_1", GiftType::Keys, 10, 0, {"key", 1, "10", "IAPPanel/Caption/Handful", Tone::Lemon}},
        {"key_pack_2", GiftType::Keys, 30, 0, {"key", 2, "30", "IAPPanel/Caption/Bag", Tone::Lemon}},
        {"key_pack_3", GiftType::Keys, 50, 0, {"key", 3, "50", "IAPPanel/Caption/Chest", Tone::Lemon}},
        {"key_pack_4", GiftType::Keys, 100, 0, {"key", 4, "100", "IAPPanel/Caption/Heap", Tone::Lemon}},
        {"key_mega_pack",
         GiftType::KeyAndGems,
         300,
         200,
         {"key", 5, "200", "IAPPanel/Caption/KeyMega", Tone::Peach, "", true}},
    };
    return products;
}

struct StoreGemBox {
    BlindBoxButton::BlindBoxType type;
    int cost;  // gems
    CardLook look;
};

const std::vector<StoreGemBox>& StoreGemBoxes() {
    using B = BlindBoxButton::BlindBoxType;
    static const std::vector<StoreGemBox> boxes{
        {B::TwoKnickets, 60, {"blind-box", 2, "x2", "IAPPanel/2KnicketsDescription", Tone::Pink, "gem"}},
        {B::TenKnickets, 250, {"blind-box", 5, "x10", "IAPPanel/10KnicketsDescription", Tone::Pink, "gem", true}},
        {B::RareKnickets, 150, {"blind-box", 3, "x5", "IAPPanel/UltraDescription", Tone::Grape, "gem"}},
        {B::LimitedKnickets, 200, {"blind-box", 4, "x8", "IAPPanel/LimitedEditionDescription", Tone::Lemon, "gem"}},
    };
    return boxes;
}

// Bought once, and then owned: nothing to reveal, so the gift shows nothing for them. The VIP box is claimed on
// the VIP panel; a shop opens in its street.
const StoreProduct STORE_DOUBLER{
    "doubler", GiftType::VipBox, 0, 0, {"blind-box", 2, "+1", "IAPPanel/Caption/Doubler", Tone::Mint, "", true}};
const StoreProduct STORE_VIP_BOX{
    "vipcode", GiftType::VipBox, 0, 0, {"blind-box", 1, "VIP", "IAPPanel/Caption/Vip", Tone::Grape}};

const std::vector<StoreProduct>& StoreShopUnlocks() {
    static const std::vector<StoreProduct> products{
        {"mystery_store", GiftType::VipBox, 0, 0, {"dress", 1, "", "Store/Title/FashionBoutique", Tone::Pink}},
        {"party_store", GiftType::VipBox, 0, 0, {"magnifier", 1, "", "Store/Title/ItemHunt", Tone::Peach}},
    };
    return products;
}

/// Cards narrow a little when a page holds more of them, so that the row always fits the page.
Vec2 StoreCardFor(size_t cards) {
    const float room = (STORE_PAGE_SIZE.x - STORE_CARD_GAP * static_cast<float>(cards - 1)) / static_cast<float>(cards);
    return {std::min(STORE_CARD_SIZE.x, std::floor(room)), STORE_CARD_SIZE.y};
}

IAPButton& StoreProductButton(Object& row, const StoreProduct& product, Vec2 size = STORE_CARD_SIZE) {
    CardParts parts = CardTile(row, product.id, product.look, size);
    auto& button = CardButton<IAPButton>(parts.tile);
    button.priceText = parts.price;
    button.giftType = product.type;
    button.itemAmount1 = product.amount1;
    button.itemAmount2 = product.amount2;
    button.iapItem.friendlyID = product.id;
    return button;
}

Object& StorePage(Object& pages, const std::string& name) {
    RectTransform& page = kit::Element(pages, name, STORE_PAGE_SIZE);
    page.Stretch();
    return page.Host();
}

Object& StoreCardRow(Object& page) {
    Object& row = kit::Row(page, STORE_CARD_GAP);
    row.name = "Cards";
    return row;
}

/// A tab: a pill with its icon and words, lit while its page shows, veiled otherwise.
void StoreTab(Object& tabs, const std::string& name, const std::string& term, const std::string& icon, Tone tone) {
    BetterButton& button = kit::PillButton(tabs, name, term, tone, STORE_TAB_WIDTH, icon);
    Object& host = button.Host();
    auto& tab = host.Add<TabPanelTab>();
    tab.button = button;
    const Vec2 size = host.Get<RectTransform>()->sizeDelta;
    UiImage& glow = kit::Picture(host, "Lit", "pill-button", kit::Colours(Tone::Lemon).main, size + Vec2{16});
    glow.type = UiImage::Type::Sliced;
    glow.Host().SetSiblingIndex(0);  // a halo behind the pill
    kit::Sparkles(glow.Host(), {0, 0, 0}, size.x / 2, 0);
    UiImage& veil = kit::Picture(host, "Veil", "pill-button", kit::Paper().WithAlpha(0.5f), size);
    veil.type = UiImage::Type::Sliced;
    tab.activeTab = glow.Host();
    tab.inactiveTab = veil.Host();
    tab.SetTabInactive();
}

void StoreBoxesPage(Object& pages) {
    Object& page = StorePage(pages, "BoxesPage");
    page.Add<IAPBlindBoxSubPanel>();
    Object& row = StoreCardRow(page);
    const Vec2 card = StoreCardFor(StoreGemBoxes().size() + 2);
    for (const StoreGemBox& box : StoreGemBoxes()) {
        CardParts parts = CardTile(row, std::string(NameOf(box.type)), box.look, card);
        auto& button = CardButton<BlindBoxButton>(parts.tile);
        button.boxType = box.type;
        button.cost = box.cost;
        parts.price.SetText(std::to_string(box.cost));
    }
    StoreProductButton(row, STORE_DOUBLER, card);
    Object& vip = StoreProductButton(row, STORE_VIP_BOX, card).Host();
    UiImage& crown = kit::Picture(*vip.Find("Heap"), "Crown", "crown", Color{1, 1, 1, 1}, Vec2{64});
    kit::Place(crown.Host(), {0, 44});
}

template <class Sub>
void StoreProductPage(Object& pages, const std::string& name, const std::vector<StoreProduct>& products,
                      const std::vector<StoreProduct>& extras = {}) {
    Object& page = StorePage(pages, name);
    page.Add<Sub>();
    Object& row = StoreCardRow(page);
    const Vec2 card = StoreCardFor(products.size() + extras.size());
    for (const StoreProduct& product : products) StoreProductButton(row, product, card);
    for (const StoreProduct& product : extras) StoreProductButton(row, product, card);
}

/// One cell of the specials page; hidden until an offer fills it.
IAPSpecial& StoreSpecialCell(Object& row, int index) {
    const std::string id = "special_0" + std::to_string(index + 1);
    CardParts parts = CardTile(row, id, {"", 0, "", "", Tone::Peach}, STORE_SPECIAL_CARD);
    Object& tile = parts.tile;
    auto& special = tile.Add<IAPSpecial>();
    auto& button = CardButton<IAPButton>(tile);
    button.priceText = parts.price;
    button.iapItem.friendlyID = id;
    special.iapButton = button;
    special.quantityLabel = tile.Find("Amount")->Get<Text>();
    for (auto [icon, field] : {std::pair{"gem", &special.gem}, {"key", &special.key}, {"blind-box", &special.box}}) {
        UiImage& picture = kit::Picture(*tile.Find("Heap"), icon, icon, Color{1, 1, 1, 1}, Vec2{96});
        picture.preserveAspect = true;
        *field = picture.Host();
    }
    Text& title = kit::Words(tile, "Title", "", STORE_SPECIAL_TITLE_SIZE, kit::Colours(Tone::Peach).shade, 0);
    title.alignment = TextAlign::Center;
    title.Host().Get<RectTransform>()->sizeDelta = {STORE_SPECIAL_CARD.x - 24, 40};
    kit::Place(title.Host(), {0, STORE_SPECIAL_CARD.y / 2 - 32});
    title.autoSize = true;
    special.titleLabel = title;
    Text& words = kit::Words(tile, "Description", "", STORE_SPECIAL_TEXT_SIZE, kit::Ink(), 0);
    words.alignment = TextAlign::Center;
    words.wrap = true;
    words.Host().Get<RectTransform>()->sizeDelta = {STORE_SPECIAL_CARD.x - 20, 40};
    words.autoSize = true;
    words.minSize = STORE_SPECIAL_TEXT_SIZE * 0.7f;
    words.maxSize = STORE_SPECIAL_TEXT_SIZE;
    kit::Place(words.Host(), {0, -58});
    special.descriptionLabel = words;
    tile.SetActive(false);
    return special;
}

void StoreSpecialsPage(Object& pages) {
    Object& page = StorePage(pages, "SpecialsPage");
    auto& sub = page.Add<IAPSpecialsSubPanel>();
    auto& scroll = page.Add<ScrollRect>();
    scroll.vertical = false;
    Object& row = StoreCardRow(page);
    scroll.content = row.Get<RectTransform>();
    sub.scrollRect = scroll;
    sub.contentTransform = row.Get<RectTransform>();

    IAPButton& starter = StoreProductButton(
        row, {"starter_pack", GiftType::KeyAndGems, 300, 60, {"gift", 1, "", "IAPPanel/Caption/Starter", Tone::Pink}},
        STORE_STARTER_CARD);
    Object& starterTile = starter.Host();
    Object& heap = *starterTile.Find("Heap");
    kit::Place(heap, STORE_STARTER_HEAP_AT);
    heap.transform.SetLocalScale({STORE_STARTER_HEAP_SCALE, STORE_STARTER_HEAP_SCALE, 1});
    // The gem and the key spill out on either side of the present, inside the card.
    const float lootX = STORE_STARTER_LOOT_X / STORE_STARTER_HEAP_SCALE;
    const float lootSize = STORE_STARTER_LOOT / STORE_STARTER_HEAP_SCALE;
    UiImage& key = kit::Picture(heap, "Key", "key", Color{1, 1, 1, 1}, Vec2{lootSize});
    kit::Place(key.Host(), {lootX, -24});
    UiImage& gem = kit::Picture(heap, "Gem", "gem", Color{1, 1, 1, 1}, Vec2{lootSize});
    kit::Place(gem.Host(), {-lootX, -24});
    Text& clock = kit::Words(starterTile, "TimeLeft", "", STORE_CLOCK_SIZE, kit::Paper(), 2);
    // Days, hours, minutes and seconds on one line, shrinking in the longer languages.
    kit::ShrinkToFit(clock);
    clock.Host().Get<RectTransform>()->sizeDelta = {STORE_STARTER_CARD.x - 32, STORE_CLOCK_SIZE * 1.6f};
    kit::Place(clock.Host(), {0, STORE_STARTER_CARD.y / 2 - 30});
    sub.starterPackGO = starterTile;
    sub.starterPackTimeLabel = clock;
    for (int i = 0; i < STORE_SPECIAL_CELLS; ++i) sub.IAPSpecials.emplace_back(StoreSpecialCell(row, i));

    Object& nothing = kit::Column(page, kit::GAP);
    nothing.name = "NothingToday";
    UiImage& sleepy = kit::Picture(nothing, "Picture", "gift", Color{1, 1, 1, 0.6f}, Vec2{150});
    sleepy.Host().Add<LayoutElement>().preferredHeight = 150;
    kit::Label(nothing, "IAPPanel/NothingToday");
    nothing.SetActive(false);
    sub.nothingAvailableGO = nothing;
}

}  // namespace

void BuildIAPPanel(Object& canvas) {
    Object& card = kit::PopupFrame(canvas, "IAPPanel/Title", Tone::Grape, STORE_CARD);
    Object& host = *card.Parent();
    card.Get<VerticalLayoutGroup>()->spacing = STORE_CARD_GAP;  // the tabs sit close over their pages

    Object& tabs = kit::Row(card, STORE_CARD_GAP);
    tabs.name = "Tabs";
    tabs.transform.SetLocalScale({STORE_TAB_SCALE, STORE_TAB_SCALE, 1});  // four pills across a 4:3 screen
    StoreTab(tabs, "BoxesTab", "IAPPanel/Tab/Boxes", "blind-box", Tone::Pink);
    StoreTab(tabs, "GemsTab", "IAPPanel/Tab/Gems", "gem", Tone::Sky);
    StoreTab(tabs, "KeysTab", "IAPPanel/Tab/Keys", "key", Tone::Lemon);
    StoreTab(tabs, "SpecialsTab", "IAPPanel/Tab/Specials", "star", Tone::Peach);

    RectTransform& pages = kit::Element(card, "Pages", STORE_PAGE_SIZE);
    auto& pagesSize = pages.Host().Add<LayoutElement>();
    pagesSize.preferredWidth = STORE_PAGE_SIZE.x;
    pagesSize.preferredHeight = STORE_PAGE_SIZE.y;
    StoreBoxesPage(pages.Host());
    StoreProductPage<IAPGemSubPanel>(pages.Host(), "GemsPage", StoreGemProducts(), StoreShopUnlocks());
    StoreProductPage<IAPKeySubPanel>(pages.Host(), "KeysPage", StoreKeyProducts());
    StoreSpecialsPage(pages.Host());
    // All pages wait hidden: the first showing switches to one, which lights its tab.
    for (int i = 0; i < pages.Host().ChildCount(); ++i) pages.Host().Child(i).SetActive(false);

    Object& footer = kit::Footer(card);
    footer.name = "Footer";

    // Pages and tabs are all there: the panel pairs them as it wakes.
    auto& panel = host.Add<IAPPanel>();
    kit::PreparePanel(panel);
    ApplyPanelFlags(panel);
    kit::RoundButton(footer, "Close", "cross", Tone::Peach).OnClickHandler().Add(panel, &IAPPanel::Close);
}

}  // namespace knickets::scenery
