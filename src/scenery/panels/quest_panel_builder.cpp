// The quest screen: three tabs over their pages, the quests (three cards), the trophies (a card per
// trophy, scrolled) and the running event's walk, and a button to close it.
#include <algorithm>

#include "engine/scene/object.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/panels/tab_panel_tab.hpp"
#include "progression/quests/quest_cell.hpp"
#include "progression/quests/quest_panel.hpp"
#include "progression/quests/quest_sub_panel.hpp"
#include "progression/trophies/trophy_cell.hpp"
#include "progression/trophies/trophy_sub_panel.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/grid.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/panels/event_sub_panel_builder.hpp"
#include "scenery/panels/panel_table.hpp"
#include "scenery/panels/progression_panel_builders.hpp"
#include "scenery/panels/quest_cell_builder.hpp"
#include "scenery/panels/trophy_cell_builder.hpp"
#include "scenery/places/quest_givers.hpp"

namespace knickets::scenery {

using namespace engine;

namespace quest_panel_parts {

constexpr Vec2 QUEST_PANEL_CARD{760, 590};  // with its ribbon and close button, within 720 units
constexpr Vec2 QUEST_PAGE{800, 560};        // three cards and the gaps between them
constexpr float QUEST_PAGE_SCALE = 0.68f;   // so that all three fit under the tabs
constexpr float QUEST_SPACING = 12;         // between the tabs and the page
constexpr float QUEST_TAB_WIDTH = 240;
constexpr float PALE_TAB_ALPHA = 0.55f;
constexpr float QUEST_TAB_ROOM = QUEST_PANEL_CARD.x - 4 * kit::GAP;  // inside the card's margins
constexpr float QUEST_TAB_STAR = 24;

/// A tab: its button, a pale veil while another page shows, and a star while its own does. A longer
/// language widens the pill, and the tab with it.
TabPanelTab& Tab(Object& row, const char* name, const std::string& term, kit::Tone tone) {
    Object& tab = kit::Element(row, "Tab", {QUEST_TAB_WIDTH, kit::PILL_BUTTON_HEIGHT}).Host();
    auto& pageTab = tab.Add<TabPanelTab>();
    BetterButton& button = kit::PillButton(tab, name, term, tone, QUEST_TAB_WIDTH);
    const float width = button.Host().Get<RectTransform>()->sizeDelta.x;
    tab.Get<RectTransform>()->sizeDelta.x = width;
    pageTab.button = button;
    UiImage& veil = kit::Picture(button.Host(), "Pale", "pill-button", Color{1, 1, 1, PALE_TAB_ALPHA},
                                 {width, kit::PILL_BUTTON_HEIGHT});
    veil.raycastTarget = false;
    pageTab.inactiveTab = veil.Host();
    UiImage& star = kit::Picture(tab, "Lit", "star", Color{1, 1, 1, 1}, {44, 44});
    star.raycastTarget = false;
    kit::Place(star.Host(), {width / 2 - 10, kit::PILL_BUTTON_HEIGHT / 2 - 6});
    pageTab.activeTab = star.Host();
    return pageTab;
}

/// Shrinks the row of tabs until it keeps inside the card's margins, star and all.
void FitTabs(Object& tabs) {
    float across = QUEST_TAB_STAR;  // the last tab's star pokes out at its end
    for (int i = 0; i < tabs.ChildCount(); ++i) across += tabs.Child(i).Get<RectTransform>()->sizeDelta.x;
    if (auto* row = tabs.Get<HorizontalLayoutGroup>()) across += row->spacing * float(tabs.ChildCount() - 1);
    const float scale = std::min(1.f, QUEST_TAB_ROOM / across);
    tabs.transform.SetLocalScale({scale, scale, 1});
}

/// A page: a scrolled column of cards; pages wait hidden until their tab shows them.
Object& Page(Object& pages, const char* name) {
    RectTransform& page = kit::Element(pages, name, QUEST_PAGE);
    page.Host().SetActive(false);
    return page.Host();
}

}  // namespace quest_panel_parts

void BuildQuestPanel(Object& canvas) {
    auto [panel, card] =
        kit::Popup<QuestPanel>(canvas, "QuestPanel/Title", kit::Tone::Mint, quest_panel_parts::QUEST_PANEL_CARD);
    ApplyPanelFlags(panel);
    if (auto* column = card.Get<VerticalLayoutGroup>()) column->spacing = quest_panel_parts::QUEST_SPACING;

    Object& tabs = kit::Row(card);
    tabs.name = "Tabs";
    quest_panel_parts::Tab(tabs, "QuestsTab", "QuestPanel/QuestsTab", kit::Tone::Mint);
    quest_panel_parts::Tab(tabs, "TrophiesTab", "QuestPanel/TrophiesTab", kit::Tone::Lemon);
    quest_panel_parts::Tab(tabs, "EventTab", "QuestPanel/EventTab", kit::Tone::Grape);
    quest_panel_parts::FitTabs(tabs);

    Object& pages =
        kit::Element(card, "Pages", quest_panel_parts::QUEST_PAGE * quest_panel_parts::QUEST_PAGE_SCALE).Host();
    Object& questPage = quest_panel_parts::Page(pages, "Quests");
    questPage.transform.SetLocalScale({quest_panel_parts::QUEST_PAGE_SCALE, quest_panel_parts::QUEST_PAGE_SCALE, 1});
    auto& quests = questPage.Add<QuestSubPanel>();
    quests.questGiverPortrait = QuestGiverPortrait;
    Object& questList = kit::Grid(questPage, quest_panel_parts::QUEST_PAGE, 1, QUEST_CARD_SIZE);
    BuildQuestCell(questList);
    quests.makeCell = [](Object& parent) -> QuestCell& { return BuildQuestCell(parent); };

    Object& trophyPage = quest_panel_parts::Page(pages, "Trophies");
    trophyPage.transform.SetLocalScale({quest_panel_parts::QUEST_PAGE_SCALE, quest_panel_parts::QUEST_PAGE_SCALE, 1});
    auto& trophies = trophyPage.Add<TrophySubPanel>();
    Object& trophyList = kit::Grid(trophyPage, quest_panel_parts::QUEST_PAGE, 1, QUEST_CARD_SIZE);
    BuildTrophyCell(trophyList);
    trophies.makeCell = [](Object& parent) -> TrophyCell& { return BuildTrophyCell(parent); };

    Object& eventPage = quest_panel_parts::Page(pages, "Event");
    eventPage.transform.SetLocalScale({quest_panel_parts::QUEST_PAGE_SCALE, quest_panel_parts::QUEST_PAGE_SCALE, 1});
    BuildEventSubPanel(eventPage, quest_panel_parts::QUEST_PAGE);

    Object& footer = kit::Footer(card);
    BetterButton& close = kit::RoundButton(footer, "Close", "cross", kit::Tone::Peach);
    close.OnClickHandler().Add(panel, &QuestPanel::Close);
    panel.closeButton = close.Host();
}

}  // namespace knickets::scenery
