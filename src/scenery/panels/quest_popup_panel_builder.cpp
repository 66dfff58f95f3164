// One quest up close: the giver's portrait and name, what the quest asks, how far along it is and how
// long it has left, and either a button to go and play it or one to take its gems.
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/better_button.hpp"
#include "progression/quests/quest_popup_panel.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/panel_table.hpp"
#include "scenery/panels/progression_panel_builders.hpp"

namespace knickets::scenery {

using namespace engine;

namespace quest_popup_parts {

// The giver's column is 170 wide and the words are 360, which leaves 110 of the card's 640 for
// gaps and margins. Widen the card along with either of them.
constexpr Vec2 POPUP_CARD{640, 420};
constexpr float POPUP_PORTRAIT = 130;
constexpr float POPUP_WORDS = 30;
constexpr float POPUP_SMALL = 24;
constexpr float POPUP_BUTTON_WIDTH = 240;

// Words that start empty and wrap at the given width. The height is 2.6 times the letter size,
// room for two lines: 78 units at size 30 and 62.4 at size 24. Nothing shrinks here, so a longer
// text needs a bigger box.
Text& Line(Object& parent, const char* name, float size, Color colour, float width) {
    Text& text = kit::Words(parent, name, "", size, colour, 0);
    text.wrap = true;
    text.Host().Get<RectTransform>()->sizeDelta = {width, size * 2.6f};
    return text;
}

}  // namespace quest_popup_parts

// Builds the popup once, with no quest in it; the portrait and labels are stored on the panel to
// be filled for the quest it shows.
void BuildQuestPopupPanel(Object& canvas) {
    auto [panel, card] =
        kit::Popup<QuestPopupPanel>(canvas, "QuestPopupPanel/Title", kit::Tone::Lemon, quest_popup_parts::POPUP_CARD);
    ApplyPanelFlags(panel);
    const Color shade = kit::Colours(kit::Tone::Lemon).shade;

    // The card's body is one row of two columns, the giver on the left and the words on the right.
    // Within a column the order of the calls is the order of the lines.
    Object& row = kit::Row(card);
    Object& giver = kit::Column(row, 4);
    // 142 across against the portrait's 130, so a rim of 6 shows round it.
    UiImage& frame = kit::Picture(giver, "Giver", "shape-circle", Color{1, 1, 1, 1},
                                  {quest_popup_parts::POPUP_PORTRAIT + 12, quest_popup_parts::POPUP_PORTRAIT + 12});
    frame.raycastTarget = false;
    UiImage& portrait = kit::Picture(frame.Host(), "Portrait", "star", Color{1, 1, 1, 1},
                                     {quest_popup_parts::POPUP_PORTRAIT, quest_popup_parts::POPUP_PORTRAIT});
    portrait.preserveAspect = true;
    portrait.raycastTarget = false;
    panel.portrait = portrait;
    panel.knicketNameLabel = quest_popup_parts::Line(giver, "Name", quest_popup_parts::POPUP_SMALL, shade,
                                                     quest_popup_parts::POPUP_PORTRAIT + 40);

    Object& words = kit::Column(row, 6);
    panel.descriptionLabel =
        quest_popup_parts::Line(words, "Description", quest_popup_parts::POPUP_WORDS, kit::Ink(), 360);
    panel.progressLabel = quest_popup_parts::Line(words, "Progress", quest_popup_parts::POPUP_SMALL, shade, 360);
    panel.expireTimeLabel = quest_popup_parts::Line(words, "Time", quest_popup_parts::POPUP_SMALL, shade, 360);

    panel.rewardLabel = quest_popup_parts::Line(words, "Reward", quest_popup_parts::POPUP_WORDS, kit::Ink(), 360);

    Object& footer = kit::Footer(card);
    BetterButton& play = kit::PillButton(footer, "Play", "QuestPanel/Play", kit::Tone::Sky,
                                         quest_popup_parts::POPUP_BUTTON_WIDTH, "play");
    // The panel keeps the play button itself as well as its host: no click handler is bound here,
    // while claim gets its own below.
    panel.button = play;
    panel.activeQuest = play.Host();
    BetterButton& claim = kit::PillButton(footer, "Claim", "QuestPanel/Claim", kit::Tone::Mint,
                                          quest_popup_parts::POPUP_BUTTON_WIDTH, "tick");
    claim.OnClickHandler().Add(panel, &QuestPopupPanel::CompleteQuest);
    panel.completeQuest = claim.Host();
    // Play and claim stand side by side in the footer, unlike on the quest card where they share a
    // spot. The popup starts as for a quest still under way, with claim hidden; activeQuest and
    // completeQuest are the two hosts to swap.
    claim.Host().SetActive(false);

    // Close needs no place on the panel, since nothing but its handler is ever wanted of it here.
    kit::RoundButton(footer, "Close", "cross", kit::Tone::Peach).OnClickHandler().Add(panel, &QuestPopupPanel::Close);
}

}  // namespace knickets::scenery
