// The collection book's place: a grape page with the title and the count at the top, a cream book in which
// each team stands under its coloured ribbon with its figures in rows of cards, and the page dots below.
#include "scenery/places/collection_scene.hpp"

#include <array>

#include "economy/book/my_collection_filter_panel.hpp"
#include "economy/book/my_collection_knicket.hpp"
#include "economy/book/my_collection_panel.hpp"
#include "economy/book/my_collection_team.hpp"
#include "economy/book/page_controls.hpp"
#include "economy/book/selected_dot.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/touch_catcher.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/panels/panel_manager.hpp"
#include "progression/account/enter_name_panel.hpp"
#include "progression/account/enter_vip_panel.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/economy_panel_builders.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

using namespace engine;

namespace book_look {

constexpr Vec2 BOOK_SIZE{1180, 520};
constexpr Vec2 CELL_SIZE{166, 166};
// 116.2 for a card of 166. The book is given the same number in BuildCollectionScene, so both
// follow a change made here.
constexpr float CELL_PICTURE_SIDE = CELL_SIZE.y * 0.7f;
constexpr float CELL_GAP = 14;
// Six cards and their five gaps take 6 * 166 + 5 * 14 = 1066, which fits the 1140 that a group is
// wide. A seventh would need 1246.
constexpr int COLUMNS = 6;
constexpr float NAME_SIZE = 22;
constexpr Vec2 RIBBON_SIZE{320, 56};
constexpr float DOT_SIZE = 22;
constexpr float BADGE_SIZE = 34;
constexpr float HEART_SIZE = 36;
constexpr float QUICK_VIEW_SIZE = 64;  // four quick views must leave the page dots room
// Given to groups in the order they are made, starting again after the sixth.
constexpr std::array<kit::Tone, 6> TEAM_TONES{kit::Tone::Pink,  kit::Tone::Mint,  kit::Tone::Sky,
                                              kit::Tone::Lemon, kit::Tone::Grape, kit::Tone::Peach};
// Rarity badges, by the book's order of rarities: a star in each rarity's colour.
constexpr std::array<kit::Tone, 6> RARITY_TONES{kit::Tone::Sky,   kit::Tone::Mint,  kit::Tone::Pink,
                                                kit::Tone::Lemon, kit::Tone::Grape, kit::Tone::Peach};

// Fills its parent whatever the parent's size, so the size of zero given first does not matter.
Object& Stretched(Object& parent, const std::string& name) {
    auto& rect = kit::Element(parent, name, {0, 0});
    rect.Stretch();
    return rect.Host();
}

/// A little marker that is one picture when on, and nothing (or `off`) when off.
SelectedDot& Marker(Object& parent, const std::string& name, const std::string& picture, Color on, Vec2 size, Vec2 at) {
    Object& host = kit::Element(parent, name, size).Host();
    host.Get<RectTransform>()->anchoredPosition = at;
    // Keeps a layout group on the parent from moving the marker away from the place given by `at`.
    host.Add<LayoutElement>().ignoreLayout = true;
    Object& lit = kit::Picture(host, "On", picture, on, size).Host();
    auto& dot = host.Add<SelectedDot>();
    dot.selectedObject = lit;
    // Starts off, so a new card shows no marker until something selects it.
    dot.SetSelected(false);
    return dot;
}

// Builds an empty card and hands its parts to the MyCollectionKnicket on it. Nothing here knows
// which figure it will show: the name is blank, and the pictures and badge have no sprite yet.
MyCollectionKnicket& Cell(Object& parent) {
    auto& card = kit::Picture(parent, "Cell", "card", kit::Colours(kit::Tone::Pink).tint, CELL_SIZE);
    // The card takes the taps over its whole area. The figure pictures and the badge on top have
    // theirs turned off, so they do not get in the way of ShowDetails.
    card.raycastTarget = true;
    Object& host = card.Host();
    auto& cell = host.Add<MyCollectionKnicket>();
    host.Add<BetterButton>().OnClickHandler().Add(cell, &MyCollectionKnicket::ShowDetails);

    const float picture = CELL_PICTURE_SIDE;
    // Two pictures of one size lie in the same place, one for each state of the figure. Only the
    // undiscovered one is coloured, as a silhouette.
    for (const char* name : {"Undiscovered", "Discovered"}) {
        auto& rect = kit::Element(host, name, Vec2{picture});
        // Moved up by about 15 to leave room for the name, which is centred about 65 below the
        // middle of the card.
        rect.anchoredPosition = {0, CELL_SIZE.y * 0.09f};
        auto& image = rect.Host().Add<UiImage>();
        image.preserveAspect = true;
        image.raycastTarget = false;
        const bool discovered = std::string(name) == "Discovered";
        if (!discovered) image.color = kit::Silhouette();
        (discovered ? cell.discoveredImage : cell.undiscoveredImage) = image;
    }
    Text& label = kit::Words(host, "Name", "", NAME_SIZE, kit::Ink(), 0);
    // Eight narrower than the card, which gives the name 158 across to shrink into.
    label.Host().Get<RectTransform>()->sizeDelta = {CELL_SIZE.x - 8, NAME_SIZE * 1.3f};
    kit::ShrinkToFit(label);  // some names are long
    label.Host().Get<RectTransform>()->anchoredPosition = {0, -CELL_SIZE.y * 0.39f};
    cell.knicketNameText = label;

    auto& badge = kit::Element(host, "Rarity", Vec2{BADGE_SIZE});
    // Measured from the card's middle, this is the lower left, at -61 and -43, just above the
    // name.
    badge.anchoredPosition = {-CELL_SIZE.x / 2 + 22, -CELL_SIZE.y / 2 + 40};
    auto& badgeImage = badge.Host().Add<UiImage>();
    badgeImage.raycastTarget = false;
    badgeImage.preserveAspect = true;
    cell.nameBadge = badgeImage;

    cell.newDot =
        Marker(host, "New", "sparkle", Color{1, 1, 1, 1}, Vec2{40}, {-CELL_SIZE.x / 2 + 24, CELL_SIZE.y / 2 - 24});
    // The heart is a button of its own in the card's corner, so a tap on it does not open the figure: a red
    // heart when kept, a pale one when not.
    auto& heartArea = kit::Element(host, "Heart", Vec2{HEART_SIZE + 16});
    // The area is 52 square around a heart of 36, which makes it easier to hit. Its centre is at
    // 83 - 18 - 8 = 57, so with half of 52 added it ends at 83, exactly on the card's edge.
    heartArea.anchoredPosition = {CELL_SIZE.x / 2 - HEART_SIZE / 2 - 8, CELL_SIZE.y / 2 - HEART_SIZE / 2 - 8};
    heartArea.Host().Add<TouchCatcher>();
    Object& on = kit::Picture(heartArea.Host(), "On", "heart", Color{1, 1, 1, 1}, Vec2{HEART_SIZE}).Host();
    Object& off = kit::Picture(heartArea.Host(), "Off", "heart", kit::Ink().WithAlpha(0.18f), Vec2{HEART_SIZE}).Host();
    // Both states have a picture here, unlike in Marker, so a figure that is not kept still shows
    // a pale heart to tap.
    auto& dot = heartArea.Host().Add<SelectedDot>();
    dot.selectedObject = on;
    dot.unselectedObject = off;
    heartArea.Host().Add<BetterButton>().OnClickHandler().Add(cell, &MyCollectionKnicket::SelectedDotPressed);
    cell.favourited = dot;
    cell.transparentTexture = nullptr;
    return cell;
}

// Makes one team's block, a ribbon over a grid of cards, and gives its parts to the
// MyCollectionTeam on it. The team gets functions for making and colouring cards, and no cards are
// made here.
MyCollectionTeam& Group(Object& parent) {
    static int made = 0;
    // The height of zero is only a start: the fitter below takes it from the ribbon and the cards.
    Object& host = kit::Element(parent, "Team", {BOOK_SIZE.x - 40, 0}).Host();
    auto& column = host.Add<VerticalLayoutGroup>();
    column.spacing = CELL_GAP;
    column.childAlignment = Alignment::UpperCenter;
    column.childForceExpandWidth = false;
    column.childForceExpandHeight = false;
    // The ribbon and the cards set their own heights: taken in the same pass, the group stands at its full
    // height in the very frame its cards arrive.
    column.childControlHeight = true;
    column.padding = {0, 0, 12, 12};
    host.Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    auto& team = host.Add<MyCollectionTeam>();

    // The counter is static and is not set back, so the colours carry on from the last group made,
    // even when the scene is built again. The seventh group has index 6, and 6 % 6 = 0 makes it
    // Pink like the first.
    const kit::Tone tone = TEAM_TONES[made++ % TEAM_TONES.size()];
    Object& ribbon = kit::Picture(host, "Ribbon", "pill-button", kit::Colours(tone).main, RIBBON_SIZE).Host();
    // The column controls its children's heights, so the ribbon has to state a preferred size to
    // keep its 56.
    auto& ribbonSize = ribbon.Add<LayoutElement>();
    ribbonSize.preferredWidth = RIBBON_SIZE.x;
    ribbonSize.preferredHeight = RIBBON_SIZE.y;
    Text& name = kit::Words(ribbon, "Name", "", 30, kit::Paper(), 3);
    name.outlineColor = kit::Colours(tone).shade;
    name.Host().Get<RectTransform>()->sizeDelta = RIBBON_SIZE - Vec2{60, 0};
    Text& count = kit::Words(ribbon, "Count", "", 24, kit::Paper(), 2);
    count.outlineColor = kit::Colours(tone).shade;
    // The count stands outside the ribbon: its centre is at 160 + 50 = 210 and it is 90 wide, so
    // it runs from 165 to 255, while the ribbon ends at 160.
    count.Host().Get<RectTransform>()->anchoredPosition = {RIBBON_SIZE.x / 2 + 50, 0};
    count.Host().Get<RectTransform>()->sizeDelta = {90, 30};

    Object& cells = kit::Element(host, "Cells", {BOOK_SIZE.x - 40, 0}).Host();
    auto& grid = cells.Add<GridLayoutGroup>();
    grid.cellSize = CELL_SIZE;
    grid.spacing = {CELL_GAP, CELL_GAP};
    // With the columns fixed, more cards only add rows, and the fitter follows: 8 cards make 2
    // rows, 2 * 166 + 14 = 346 high.
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = COLUMNS;
    grid.childAlignment = Alignment::UpperCenter;
    cells.Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    auto& cellsSize = cells.Add<LayoutElement>();
    cellsSize.preferredWidth = BOOK_SIZE.x - 40;

    team.teamLabel = name;
    team.teamUnlockCount = count;
    team.cellParent = cells;
    team.knicketContent = [](Object& p) -> MyCollectionKnicket& { return Cell(p); };
    // Cards pass from group to group as pages turn: each takes the colour of the group it now stands in.
    team.dressCell = [tone](MyCollectionKnicket& c) {
        if (auto* image = c.Host().Get<UiImage>()) image->color = kit::Colours(tone).tint;
    };
    return team;
}

// The faint pill is always drawn and the lemon one lies over it when selected, so the dots of the
// other pages can still be seen.
SelectedDot& PageDot(Object& parent) {
    Object& host = kit::Picture(parent, "Dot", "pill-button", kit::Paper().WithAlpha(0.5f), Vec2{DOT_SIZE}).Host();
    // Gives the row the dot's size to lay it out by.
    auto& size = host.Add<LayoutElement>();
    size.preferredWidth = size.preferredHeight = DOT_SIZE;
    Object& lit = kit::Picture(host, "On", "pill-button", kit::Colours(kit::Tone::Lemon).main, Vec2{DOT_SIZE}).Host();
    auto& dot = host.Add<SelectedDot>();
    dot.selectedObject = lit;
    return dot;
}

}  // namespace book_look

// Makes the camera, the canvas and the page with its MyCollectionPanel, then the controls around
// the book, and hands the finished parts to the panel near the end. The panel has to exist before
// the buttons, as their handlers are bound to it.
void BuildCollectionScene(Scene& scene) {
    using namespace book_look;
    Object& cameraObject = scene.CreateRoot("Camera");
    cameraObject.Add<Camera>().backgroundColor = kit::Colours(kit::Tone::Grape).main;

    Object& canvas = scene.CreateRoot("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<RectTransform>();
    Object& page = Stretched(canvas, "MyCollectionPanel");
    page.Add<UiImage>().color = kit::Colours(kit::Tone::Grape).main;
    auto& book = page.Add<MyCollectionPanel>();
    book.HideWithAnimation = false;

    // The top: back, title, count.
    BetterButton& back = kit::RoundButton(page, "Back", "back", kit::Tone::Sky);
    auto& backRect = *back.Host().Get<RectTransform>();
    // Anchored to the top left corner, so the offset is kept on a screen of any width. The title,
    // the counter and the rows at the bottom are anchored to their own edges in the same way.
    backRect.anchorMin = backRect.anchorMax = {0, 1};
    backRect.anchoredPosition = {70, -62};
    back.OnClickHandler().Add(book, &MyCollectionPanel::BacktoScene);
    Text& title = kit::Words(page, "Title", "", 56, kit::Paper(), 7);
    auto& titleRect = *title.Host().Get<RectTransform>();
    titleRect.anchorMin = titleRect.anchorMax = {0.5f, 1};
    titleRect.anchoredPosition = {0, -56};
    titleRect.sizeDelta = {700, 72};
    Object& counter = kit::Picture(page, "Counter", "pill-button", kit::Ink().WithAlpha(0.35f), {230, 60}).Host();
    auto& counterRect = *counter.Get<RectTransform>();
    counterRect.anchorMin = counterRect.anchorMax = {1, 1};
    counterRect.anchoredPosition = {-150, -56};
    kit::Picture(counter, "Icon", "book", Color{1, 1, 1, 1}, Vec2{64}).Host().Get<RectTransform>()->anchoredPosition = {
        -90, 2};
    // Shown until the book, which gets this text as totalCollectedCount, writes the real numbers.
    Text& total = kit::Words(counter, "Total", "0/0", 32, kit::Paper(), 3);
    total.Host().Get<RectTransform>()->anchoredPosition = {24, 0};
    total.Host().Get<RectTransform>()->sizeDelta = {150, 40};

    // The book: a cream page that scrolls its teams.
    Object& paper = kit::Picture(page, "Book", "card", kit::Paper(), BOOK_SIZE).Host();
    paper.Get<RectTransform>()->anchoredPosition = {0, -28};
    // 24 smaller than the paper each way, which leaves a margin of 12 all round when centred. The
    // mask cuts the scrolling cards at this edge, inside the cream border.
    Object& window = kit::Element(paper, "Window", BOOK_SIZE - Vec2{24}).Host();
    window.Add<RectMask>();
    window.Add<UiImage>().color = Color{1, 1, 1, 0};  // drags between cards scroll too
    auto& scroll = window.Add<ScrollRect>();
    scroll.horizontal = false;
    auto& content = kit::Element(window, "Content", {0, 0});
    // Stretched along the window's top with the pivot on its upper edge, so the content grows
    // downwards as groups are added and its first ribbon stays at the top.
    content.SetAnchors({0, 1}, {1, 1});
    content.pivot = {0.5f, 1};
    auto& column = content.Host().Add<VerticalLayoutGroup>();
    column.childAlignment = Alignment::UpperCenter;
    column.childForceExpandHeight = false;
    column.childForceExpandWidth = false;
    // Each group's height comes from its cards in the same pass, so a new page is in place in its first frame.
    column.childControlHeight = true;
    column.spacing = 8;
    content.Host().Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    scroll.content = content;

    // The bottom: quick views on the left, the pages in the middle.
    Object& views = kit::Row(page, 10);
    // The four buttons and three gaps take 4 * 64 + 3 * 10 = 286. Centred at 196, the row runs
    // from 53 to 339 from the left edge.
    auto& viewsRect = *views.Get<RectTransform>();
    viewsRect.anchorMin = viewsRect.anchorMax = {0, 0};
    viewsRect.anchoredPosition = {196, 48};
    kit::RoundButton(views, "All", "book", kit::Tone::Sky, QUICK_VIEW_SIZE)
        .OnClickHandler()
        .Add(book, &MyCollectionPanel::Clear);
    kit::RoundButton(views, "Favourites", "heart", kit::Tone::Pink, QUICK_VIEW_SIZE)
        .OnClickHandler()
        .Add(book, &MyCollectionPanel::ShowFavs);
    kit::RoundButton(views, "New", "sparkle", kit::Tone::Lemon, QUICK_VIEW_SIZE)
        .OnClickHandler()
        .Add(book, &MyCollectionPanel::ShowNew);
    // Its handler is bound at the end of the function, because the filter panel it opens is not
    // made yet.
    BetterButton& filterButton = kit::RoundButton(views, "Filter", "star", kit::Tone::Grape, QUICK_VIEW_SIZE);

    Object& pages = kit::Row(page, 14);
    auto& pagesRect = *pages.Get<RectTransform>();
    pagesRect.anchorMin = pagesRect.anchorMax = {0.5f, 0};
    pagesRect.anchoredPosition = {0, 48};
    BetterButton& previous = kit::RoundButton(pages, "Previous", "back", kit::Tone::Mint, 72);
    previous.OnClickHandler().Add(book, &MyCollectionPanel::PreviousPage);
    BetterButton& next = kit::RoundButton(pages, "Next", "play", kit::Tone::Mint, 72);
    next.OnClickHandler().Add(book, &MyCollectionPanel::NextPage);
    auto& controls = pages.Add<PageControls>();
    // This is the function that builds a dot, not a finished one, so there can be as many dots as
    // there are pages.
    controls.dotPrefab = PageDot;

    // The bottom right: the book's name and a VIP code, the account's screens on the master canvas.
    Object& account = kit::Row(page, 16);
    auto& accountRect = *account.Get<RectTransform>();
    accountRect.anchorMin = accountRect.anchorMax = {1, 0};
    accountRect.anchoredPosition = {-140, 48};
    kit::RoundButton(account, "NameBook", "star", kit::Tone::Pink, 72).OnClickHandler().Add(book, [&book] {
        // Looked up at the time of the tap. Without a manager, or without that panel, the tap does
        // nothing.
        const PanelManager* panels = PanelManager::Instance();
        if (EnterNamePanel* naming = panels ? panels->GetPanel<EnterNamePanel>() : nullptr)
            naming->Show(
                [b = engine::Ref<MyCollectionPanel>(&book)] {
                    // The naming panel may call back after the book is gone. The reference then
                    // reads as empty and the call is skipped, where a plain pointer would dangle.
                    // Both callbacks do the same, so the title is refreshed whichever of them is
                    // called.
                    if (b) b->UpdateName();
                },
                [b = engine::Ref<MyCollectionPanel>(&book)] {
                    if (b) b->UpdateName();
                });
    });
    kit::RoundButton(account, "BookVIPCode", "gift", kit::Tone::Grape, 72).OnClickHandler().Add(book, [] {
        const PanelManager* panels = PanelManager::Instance();
        if (EnterVIPanel* vip = panels ? panels->GetPanel<EnterVIPanel>() : nullptr) vip->ShowPanel(false);
    });

    Object& parking = kit::Element(page, "Parking", {0, 0}).Host();
    // Spares wait switched off: they cost no layout and let go of their pictures until they are bound again.
    parking.SetActive(false);

    // From here on the book is given its parts. A control that is moved or replaced above must
    // still be handed over here, or the book will not reach it.
    book.scrollRect = scroll;
    book.content = content;
    // A function again: the book calls it with a parent whenever it needs another group.
    book.teamContainer = Group;
    book.totalCollectedCount = total;
    book.myKnicketsTitle = title;
    book.parkingParent = parking;
    book.pageControls = controls;
    book.cellPictureSide = CELL_PICTURE_SIDE;
    // Every rarity gets the same star picture, and the loop follows the length of the book's own
    // list.
    for (size_t i = 0; i < book.rarityBadges.size(); ++i) book.rarityBadges[i] = kit::InterfaceSprite("star");
    (void)RARITY_TONES;
    ApplyPanelFlags(book);

    // The filter hands its four choices to the book, which builds itself again from them.
    MyCollectionFilterPanel& filter = BuildMyCollectionFilterPanel(canvas);
    // The handler is stored in the filter but also uses the book, and either may go first. It
    // holds references to both and does nothing once one is empty.
    Ref<MyCollectionFilterPanel> filterRef(filter);
    Ref<MyCollectionPanel> bookRef(book);
    filter.OnApplied.emplace_back([filterRef, bookRef] {
        if (!filterRef || !bookRef) return;
        // The values go in by position, so they must stay in the order team, rarity, series, misc.
        // They are stored before OnApplied is called, since the book builds itself from them.
        bookRef->filter = {filterRef->Team(), filterRef->Rarity(), filterRef->Series(), filterRef->Misc()};
        bookRef->OnApplied();
    });
    filterButton.OnClickHandler().Add(filter, &MyCollectionFilterPanel::Show);
}

}  // namespace knickets::scenery
