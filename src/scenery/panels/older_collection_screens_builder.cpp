// The older collection screen: a grape page with the child's title and count, one long cream list of
// every team, five big cards to a row, and a close-up of one owned figure over it.
#include "scenery/panels/older_collection_screens_builder.hpp"

#include <array>

#include "economy/collection/older/my_knicket_list_manager.hpp"
#include "economy/collection/older/my_knicket_list_row.hpp"
#include "economy/collection/older/my_knicket_list_row_item.hpp"
#include "economy/collection/older/my_knicket_list_team.hpp"
#include "economy/collection/older/ui_buy_knicket.hpp"
#include "economy/collection/older/ui_collection_screen.hpp"
#include "economy/collection/older/ui_view_knicket.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/touch_catcher.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/legacy/ui_navigation_button.hpp"
#include "framework/localization/basic_text_updater.hpp"
#include "framework/localization/localize.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/words.hpp"

namespace knickets::scenery {

using namespace engine;

namespace older_look {

// The old list is laid out in its own large units; the whole list is shown at this scale.
constexpr float LIST_SCALE = 0.3f;
// This comes to about 4133 units, or 1240 at LIST_SCALE. That is 40 more than the window on either
// side, and the window's mask cuts it off.
constexpr float LIST_WIDTH = 2 * 1240 / 0.6f;  // units of the list, so it fills the window at LIST_SCALE
constexpr Vec2 WINDOW_SIZE{1160, 560};
constexpr float ITEM_SIZE = 420;
// Measured from centre to centre, so cards of 420 stand 100 units apart, which is 30 once the list
// is scaled.
constexpr float ITEM_STEP = 520;
constexpr Vec2 VIEW_CARD{520, 560};

// Makes a text whose words are set through a BasicTextUpdater. The updater needs both the text and
// the Localize beside it, so the three share one object, and the caller reaches that object
// through the updater's Host() to place it.
BasicTextUpdater& UpdatedWords(Object& parent, const std::string& name, float size, Color colour, float outline) {
    Text& text = kit::Words(parent, name, "", size, colour, outline);
    auto& localize = text.Host().Add<Localize>();
    auto& updater = text.Host().Add<BasicTextUpdater>();
    updater.richText = text;
    updater.localizer = localize;
    return updater;
}

// The list manager is handed this function as its row maker. It makes the full number of cards at
// once and leaves both the cards and the row switched off, so a row that is only partly filled
// shows no blank cards.
MyKnicketListRow& Row(Object& parent) {
    Object& host = kit::Element(parent, "Row", {LIST_WIDTH, MyKnicketListTeam::ROW_HEIGHT}).Host();
    // Anchored to the top middle of the parent, so a change in the parent's height does not move
    // the row away from the top.
    host.Get<RectTransform>()->anchorMin = host.Get<RectTransform>()->anchorMax = {0.5f, 1};
    host.Get<RectTransform>()->pivot = {0.5f, 1};  // a row hangs down from where its group places it
    auto& row = host.Add<MyKnicketListRow>();
    for (int i = 0; i < MyKnicketListManager::ITEMS_PER_ROW; ++i) {
        auto& card = kit::Picture(host, "Item", "card", kit::Paper(), Vec2{ITEM_SIZE});
        // The card takes the tap for the whole cell, while the picture above it is kept out of hit
        // testing so that it does not get in the way.
        card.raycastTarget = true;
        Object& item = card.Host();
        // Centres the row on its third card: i = 0 gives -1040, i = 2 gives 0 and i = 4 gives
        // 1040. The 2 is the middle index of five cards, so it has to change if ITEMS_PER_ROW
        // does.
        item.Get<RectTransform>()->anchoredPosition = {(i - 2) * ITEM_STEP, 0};
        auto& cell = item.Add<MyKnicketListRowItem>();
        // The picture is 294 units square and raised by 40, so its lower edge is at -107. The
        // title below spans -115 to -185 and just clears it.
        auto& picture = kit::Element(item, "Picture", Vec2{ITEM_SIZE * 0.7f});
        picture.anchoredPosition = {0, 40};
        cell.image = picture.Host().Add<UiImage>();
        cell.image->preserveAspect = true;
        cell.image->raycastTarget = false;
        cell.silhouetteTint = kit::Silhouette();
        cell.title = kit::Words(item, "Title", "", 56, kit::Ink(), 0);
        cell.title->Host().Get<RectTransform>()->anchoredPosition = {0, -150};
        cell.title->Host().Get<RectTransform>()->sizeDelta = {ITEM_SIZE - 20, 70};
        cell.count = kit::Words(item, "Count", "", 60, kit::Paper(), 6);
        // This is {140, 160} from the card's middle. At 120 wide the count ends at 200, 10 units
        // inside the card's right edge.
        cell.count->Host().Get<RectTransform>()->anchoredPosition = {ITEM_SIZE / 2 - 70, ITEM_SIZE / 2 - 50};
        cell.count->Host().Get<RectTransform>()->sizeDelta = {120, 70};
        // Both fields point at the same text, so writing through one changes what the other shows.
        cell.knicketNameText = cell.title;
        item.Add<BetterButton>().OnClickHandler().Add(cell, &MyKnicketListRowItem::ShowDetails);
        // Cards are added from left to right, so an index in knicketItems is also the card's place
        // in the row.
        row.knicketItems.emplace_back(cell);
        item.SetActive(false);  // until a figure is bound to it
    }
    host.SetActive(false);
    return row;
}

// The list manager's maker for a team's group. The counter is static and keeps counting across
// calls, so the colour follows the order of making: pink, mint, sky, lemon, then pink again for
// the fifth. Building the list anew carries on from the last colour and does not start over at
// pink.
MyKnicketListTeam& Team(Object& parent) {
    static int made = 0;
    const kit::Tone tone = std::array{kit::Tone::Pink, kit::Tone::Mint, kit::Tone::Sky, kit::Tone::Lemon}[made++ % 4];
    // Only the width is settled here, about 4013 units, and the height starts at 0. With the pivot
    // at the top edge, a height set later grows downwards and the title stays where it is.
    auto& background = kit::Picture(parent, "Team(Clone)", "card", kit::Colours(tone).tint, {LIST_WIDTH - 120, 0});
    Object& host = background.Host();
    auto& rect = *host.Get<RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.5f, 1};
    rect.pivot = {0.5f, 1};
    auto& team = host.Add<MyKnicketListTeam>();
    team.backgroundImage = background;
    // Heights are measured down from the group's top: the title spans 30 to 170 and the underline
    // 173 to 197. Moving or enlarging one means moving the other.
    BasicTextUpdater& title = UpdatedWords(host, "Title", 110, kit::Paper(), 10);
    title.Host().Get<RectTransform>()->anchorMin = title.Host().Get<RectTransform>()->anchorMax = {0.5f, 1};
    title.Host().Get<RectTransform>()->anchoredPosition = {0, -100};
    title.Host().Get<RectTransform>()->sizeDelta = {1400, 140};
    team.teamTitle = title;
    Object& underline = kit::Picture(host, "Underline", "pill-button", kit::Colours(tone).main, {1200, 24}).Host();
    underline.Get<RectTransform>()->anchorMin = underline.Get<RectTransform>()->anchorMax = {0.5f, 1};
    underline.Get<RectTransform>()->anchoredPosition = {0, -185};
    team.underlineObject = underline;
    Text& count = kit::Words(host, "Count", "", 90, kit::Paper(), 8);
    // Anchored to the top right corner, unlike the title. The box is 400 wide with its centre 300
    // in, so it runs from 500 to 100 units inside the right edge.
    count.Host().Get<RectTransform>()->anchorMin = count.Host().Get<RectTransform>()->anchorMax = {1, 1};
    count.Host().Get<RectTransform>()->anchoredPosition = {-300, -100};
    count.Host().Get<RectTransform>()->sizeDelta = {400, 120};
    team.teamCount = count;
    team.countObject = count.Host();
    return team;
}

// Builds the close-up over the whole page and leaves it switched off. The view is returned, and
// closeOut receives the navigation button that puts it away.
UI_View_Knicket& ViewScreen(Object& page, UI_Navigation_Button*& closeOut) {
    auto& backdrop = kit::Element(page, "ViewKnicket", {0, 0});
    backdrop.Stretch();
    Object& host = backdrop.Host();
    // The ink is partly clear, so the list still shows darkly behind the card, and the catcher
    // beside it keeps touches from reaching the list.
    host.Add<UiImage>().color = kit::Ink().WithAlpha(0.6f);
    host.Add<TouchCatcher>();
    auto& view = host.Add<UI_View_Knicket>();
    auto& card = kit::Picture(host, "Card", "card", kit::Paper(), VIEW_CARD);
    view.blindBagBackground = card;
    auto& picture = kit::Element(card.Host(), "Picture", Vec2{380});
    picture.anchoredPosition = {0, 50};
    view.knicketImage = picture.Host().Add<UiImage>();
    view.knicketImage->preserveAspect = true;
    view.knicketNameText = kit::Words(card.Host(), "Name", "", 44, kit::Paper(), 5);
    view.knicketNameText->Host().Get<RectTransform>()->anchoredPosition = {0, -190};
    view.knicketNameText->Host().Get<RectTransform>()->sizeDelta = {480, 60};
    Object& repeat = kit::Picture(card.Host(), "Repeat", "pill-button", kit::Ink().WithAlpha(0.4f), {110, 56}).Host();
    // This is {180, 220} from the card's middle. The holder is 110 by 56, so its right edge is at
    // 235 and its top at 248, inside the card's 260 and 280.
    repeat.Get<RectTransform>()->anchoredPosition = {VIEW_CARD.x / 2 - 80, VIEW_CARD.y / 2 - 60};
    view.blindBagRepeatHolder = repeat;
    view.blindBagRepeatBasicText = kit::Words(repeat, "Copies", "", 34, kit::Paper(), 3);
    // Pointers to the view's own fields, so that the loop below can make six stars and store each
    // in its field.
    std::array<Ref<Object>*, 6> badges{&view.commonBadge,         &view.rareBadge,
                                       &view.ultraRareBadge,      &view.specialEditionBadge,
                                       &view.limitedEditionBadge, &view.glimmieExclusiveBadge};
    for (Ref<Object>* badge : badges) {
        Object& star = kit::Picture(card.Host(), "Badge", "star", Color{1, 1, 1, 1}, Vec2{64}).Host();
        // The six badges share one place, {-200, 220}, in the corner across from the copies. They
        // would cover one another if several were on together.
        star.Get<RectTransform>()->anchoredPosition = {-VIEW_CARD.x / 2 + 60, VIEW_CARD.y / 2 - 60};
        *badge = star;
    }
    BetterButton& close = kit::RoundButton(card.Host(), "CloseView", "tick", kit::Tone::Mint);
    // Centred on the card's bottom edge, so half of the button hangs below it.
    close.Host().Get<RectTransform>()->anchoredPosition = {0, -VIEW_CARD.y / 2};
    auto& nav = close.Host().Add<UI_Navigation_Button>();
    nav.scenesToDisable = {Ref<Object>(host)};
    // The lambda keeps a plain reference to nav. That holds because nav sits on the same object as
    // the button that calls it.
    close.OnClickHandler().Add(nav, [&nav] { nav.OnPointerClick(true); });
    closeOut = &nav;
    host.SetActive(false);
    return view;
}

}  // namespace older_look

// Builds the page, the close-up inside it and the button that opens it. The page holds everything
// but the opener, which stands on the canvas: inside the page it would be switched off along with
// it and could not be pressed.
OlderCollectionScreens BuildOlderCollectionScreens(Object& canvas) {
    using namespace older_look;
    auto& pageRect = kit::Element(canvas, "UI_Collection_Screen", {0, 0});
    pageRect.Stretch();
    Object& page = pageRect.Host();
    page.Add<UiImage>().color = kit::Colours(kit::Tone::Grape).main;
    page.Add<TouchCatcher>();
    auto& screen = page.Add<UI_Collection_Screen>();

    BasicTextUpdater& header = UpdatedWords(page, "Header", 52, kit::Paper(), 7);
    auto& headerRect = *header.Host().Get<RectTransform>();
    headerRect.anchorMin = headerRect.anchorMax = {0.5f, 1};
    headerRect.anchoredPosition = {0, -52};
    headerRect.sizeDelta = {760, 70};
    screen.nameHeader = header;
    Text& count = kit::Words(page, "Count", "", 34, kit::Paper(), 4);
    auto& countRect = *count.Host().Get<RectTransform>();
    countRect.anchorMin = countRect.anchorMax = {1, 1};
    countRect.anchoredPosition = {-140, -52};
    countRect.sizeDelta = {200, 50};
    screen.knicketCount = count;

    Object& window = kit::Picture(page, "List", "card", kit::Paper(), WINDOW_SIZE).Host();
    window.Get<RectTransform>()->anchoredPosition = {0, -40};
    // The content is wider than the window and can grow far taller, so the mask is what keeps the
    // list inside the card.
    window.Add<RectMask>();
    auto& scroll = window.Add<ScrollRect>();
    scroll.horizontal = false;
    auto& content = kit::Element(window, "Content", {LIST_WIDTH, 0});
    // Anchor and pivot are both at the top middle, so the list starts at the window's top and
    // grows downwards from a height of 0.
    content.SetAnchors({0.5f, 1}, {0.5f, 1});
    content.pivot = {0.5f, 1};
    // Scaling the content alone lets the teams and rows inside keep their large units: a card of
    // 420 is drawn 126 wide.
    content.Host().transform.SetLocalScale({LIST_SCALE, LIST_SCALE, 1});
    scroll.content = content;
    content.Host().SetActive(false);  // the list fills when the screen first shows
    // The manager is added while its object is off and gets its scroll rect and both makers before
    // the object goes on again. Switched on sooner, it could start without them.
    auto& list = content.Host().Add<MyKnicketListManager>();
    list.scrollRect = scroll;
    // These two fields take functions, not ready objects: a call with a parent builds a new group
    // or row under it.
    list.teamPrefab = Team;
    list.rowPrefab = Row;
    content.Host().SetActive(true);

    UI_Navigation_Button* closeView = nullptr;
    list.knicketView = ViewScreen(page, closeView);

    BetterButton& back = kit::RoundButton(page, "CloseCollection", "back", kit::Tone::Sky);
    auto& backRect = *back.Host().Get<RectTransform>();
    backRect.anchorMin = backRect.anchorMax = {0, 1};
    backRect.anchoredPosition = {70, -62};
    auto& close = back.Host().Add<UI_Navigation_Button>();
    // The back button and the opener below are a pair working on the same page object, one
    // switching it off and the other on.
    close.scenesToDisable = {Ref<Object>(page)};
    back.OnClickHandler().Add(close, [&close] { close.OnPointerClick(true); });

    BetterButton& opener = kit::RoundButton(canvas, "OpenCollection", "book", kit::Tone::Grape);
    auto& openerRect = *opener.Host().Get<RectTransform>();
    openerRect.anchorMin = openerRect.anchorMax = {0, 0};
    openerRect.anchoredPosition = {70, 70};
    auto& open = opener.Host().Add<UI_Navigation_Button>();
    open.scenesToEnable = {Ref<Object>(page)};
    opener.OnClickHandler().Add(open, [&open] { open.OnPointerClick(true); });

    // Comes last, after the parts are placed and wired, so the street starts with only the opener
    // showing.
    page.SetActive(false);
    return {screen, open, close};
}

}  // namespace knickets::scenery
