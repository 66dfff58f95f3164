/*
 * Builds one quest card as a tree of widgets and hands the parts that change to the QuestCell on
 * the card's host. Two looks lie over each other at the full size of the card: the quest itself,
 * and the wait for the next one, which starts hidden. Places inside the card are counted from its
 * centre and run in three columns: giver, words, buttons. A pressed button calls straight into the
 * cell, so the cell is added before any handler is bound. Words that depend on the quest start
 * empty and are stored on the cell.
 */
#include "scenery/panels/quest_cell_builder.hpp"

#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/localization/localize.hpp"
#include "progression/quests/quest_cell.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/progress_bar.hpp"
#include "scenery/kit/widgets/words.hpp"

namespace knickets::scenery {

using engine::Object;
using engine::Vec2;

namespace quest_cell_parts {

constexpr float QUEST_WORDS_SIZE = 26;
constexpr float QUEST_SMALL_SIZE = 20;
constexpr float QUEST_BAR_WIDTH = 150;
constexpr float QUEST_BUTTON_WIDTH = 180;
constexpr float QUEST_SMALL_BUTTON_WIDTH = 150;
constexpr float QUEST_TEXT_WIDTH = 230;
// Scales for the holders of the two smaller buttons: a skip pill 150 wide shows 90 wide, and the
// 180 wide pill of the waiting look shows 144.
constexpr float SKIP_SCALE = 0.6f;
constexpr float MORE_SCALE = 0.8f;
constexpr float GIVER_SIZE = 96;
constexpr float GIVER_COLUMN = 120;

// One line of words, empty until the cell fills it. The box is 1.4 times the letter size high, so
// size 20 gets 28 units: room for a single line, which shrinks rather than wraps.
engine::Text& Line(Object& parent, const char* name, float size, engine::Color colour, Vec2 at, float width) {
    engine::Text& text = kit::Words(parent, name, "", size, colour, 0);
    kit::ShrinkToFit(text);  // a countdown's digits, a long name or a longer language
    text.Host().Get<engine::RectTransform>()->sizeDelta = {width, size * 1.4f};
    kit::Place(text.Host(), at);
    return text;
}

}  // namespace quest_cell_parts

// The cell returned lives on the new card under the parent, so the reference is good only as long
// as that card is.
QuestCell& BuildQuestCell(Object& parent) {
    // Rewards are written "<sprite name=Gem> 5"; the gem is the interface's own.
    if (!engine::Text::FindSprite("Gem")) engine::Text::RegisterSprite("Gem", kit::InterfaceSprite("gem"));
    engine::UiImage& card =
        kit::Picture(parent, "QuestCell", "card", kit::Colours(kit::Tone::Mint).tint, QUEST_CARD_SIZE);
    card.raycastTarget = false;
    Object& host = card.Host();
    auto& cell = host.Add<QuestCell>();
    // Half the card is 380, so the giver's middle falls at kit::GAP - 320 and the words' middle at
    // 2 * kit::GAP - 145. Each column is measured from the one before, so widening one moves all
    // that stand to its right.
    const float giverX = -QUEST_CARD_SIZE.x / 2 + kit::GAP + quest_cell_parts::GIVER_COLUMN / 2;
    const float textX = giverX + quest_cell_parts::GIVER_COLUMN / 2 + kit::GAP + quest_cell_parts::QUEST_TEXT_WIDTH / 2;
    // The buttons' column: from after the words to the card's edge. A longer language widens a button, so
    // they are centred in all the room there is: more than the widest needs as it swells to beckon.
    const float columnLeft = textX + quest_cell_parts::QUEST_TEXT_WIDTH / 2 + kit::GAP;
    const float columnRight = QUEST_CARD_SIZE.x / 2 - kit::GAP / 2;
    // This comes to 175 + 1.25 * kit::GAP. The reward, claim, play and skip all hang on this
    // middle line.
    const float right = (columnLeft + columnRight) / 2;
    const engine::Color shade = kit::Colours(kit::Tone::Mint).shade;

    // The quest itself, hidden while the slot waits for the next one.
    Object& quest = kit::Element(host, "Quest", QUEST_CARD_SIZE).Host();
    cell.questLook = quest;
    // The disc is 10 units wider than the portrait, which leaves a rim of 5 all round.
    engine::UiImage& frame = kit::Picture(quest, "Giver", "shape-circle", engine::Color{1, 1, 1, 1},
                                          {quest_cell_parts::GIVER_SIZE + 10, quest_cell_parts::GIVER_SIZE + 10});
    frame.raycastTarget = false;
    kit::Place(frame.Host(), {giverX, 14});
    engine::UiImage& portrait = kit::Picture(frame.Host(), "Portrait", "star", engine::Color{1, 1, 1, 1},
                                             {quest_cell_parts::GIVER_SIZE, quest_cell_parts::GIVER_SIZE});
    portrait.preserveAspect = true;
    portrait.raycastTarget = false;
    cell.questGiverImage = portrait;
    cell.questGiverText = quest_cell_parts::Line(quest, "GiverName", quest_cell_parts::QUEST_SMALL_SIZE, shade,
                                                 {giverX, -60}, quest_cell_parts::GIVER_COLUMN);

    // Made apart from Line because it wraps: 26 * 2.6 gives a box 67.6 high, enough for two lines.
    engine::Text& asks = kit::Words(quest, "Requirement", "", quest_cell_parts::QUEST_WORDS_SIZE, kit::Ink(), 0);
    asks.wrap = true;
    kit::ShrinkToFit(asks);  // two lines of a longer language
    asks.Host().Get<engine::RectTransform>()->sizeDelta = {quest_cell_parts::QUEST_TEXT_WIDTH,
                                                           quest_cell_parts::QUEST_WORDS_SIZE * 2.6f};
    kit::Place(asks.Host(), {textX, 34});
    cell.requirementText = asks;

    kit::Progress& bar = kit::ProgressBar(quest, quest_cell_parts::QUEST_BAR_WIDTH, 0, "gem");
    kit::Place(bar.Host(), {textX - 55, -28});
    // The cell gets a plain function and needs to know nothing of the bar's type. The Ref is asked
    // anew at each call, so a value that arrives after the bar has gone is dropped.
    cell.showFill = [bar = engine::Ref<kit::Progress>(bar)](float value) {
        if (kit::Progress* b = bar.Get()) b->FillTo(value);
    };
    // The bar ends at textX + 20 (middle textX - 55, half of 150). This box, 90 wide about textX +
    // 85, begins at textX + 40, so the two stay 20 apart.
    cell.progressText = quest_cell_parts::Line(quest, "Progress", quest_cell_parts::QUEST_SMALL_SIZE + 2, shade,
                                               {textX + quest_cell_parts::QUEST_TEXT_WIDTH / 2 - 30, -28}, 90);
    cell.timeText = quest_cell_parts::Line(quest, "Time", quest_cell_parts::QUEST_SMALL_SIZE, shade, {textX, -72},
                                           quest_cell_parts::QUEST_TEXT_WIDTH);

    cell.rewardText = quest_cell_parts::Line(quest, "Reward", quest_cell_parts::QUEST_WORDS_SIZE, kit::Ink(),
                                             {right, 52}, quest_cell_parts::QUEST_BUTTON_WIDTH);

    // Claim and play lie on the same spot, so only one of them may show at a time. The cell is
    // given both hosts to switch between them.
    BetterButton& claim = kit::PillButton(quest, "Claim", "QuestPanel/Claim", kit::Tone::Mint,
                                          quest_cell_parts::QUEST_BUTTON_WIDTH, "tick");
    kit::Place(claim.Host(), {right, 6});
    claim.OnClickHandler().Add(cell, &QuestCell::Claim);
    cell.claimButton = claim.Host();

    BetterButton& play =
        kit::PillButton(quest, "Play", "QuestPanel/Play", kit::Tone::Sky, quest_cell_parts::QUEST_BUTTON_WIDTH, "play");
    kit::Place(play.Host(), {right, 6});
    play.OnClickHandler().Add(cell, &QuestCell::Play);
    cell.playButton = play.Host();

    // Skipping costs gems: the gem sits on the button. It is smaller than the play button above it; the
    // buttons' own animation owns their scale, so a holder shrinks it.
    Object& skipHolder =
        kit::Element(quest, "SkipHolder", {quest_cell_parts::QUEST_SMALL_BUTTON_WIDTH, kit::PILL_BUTTON_HEIGHT}).Host();
    skipHolder.transform.SetLocalScale({quest_cell_parts::SKIP_SCALE, quest_cell_parts::SKIP_SCALE, 1});
    kit::Place(skipHolder, {right, -62});
    BetterButton& skip = kit::PillButton(skipHolder, "Skip", "QuestPanel/Skip", kit::Tone::Peach,
                                         quest_cell_parts::QUEST_SMALL_BUTTON_WIDTH, "gem");
    skip.OnClickHandler().Add(cell, &QuestCell::Skip);
    // The cell gets the holder, not the pill inside, so that hiding it takes the scaled holder
    // away too and leaves the pill's own state alone.
    cell.skipButton = skipHolder;

    engine::UiImage& more = kit::Picture(quest, "Unlimited", "star", engine::Color{1, 1, 1, 1}, {40, 40});
    more.raycastTarget = false;
    // Half the giver's size right and up from the portrait's middle puts the star on its top right
    // corner.
    kit::Place(more.Host(), {giverX + quest_cell_parts::GIVER_SIZE / 2, 14 + quest_cell_parts::GIVER_SIZE / 2});
    cell.unlimitedMarker = more.Host();

    // The wait for the next quest, with a way to have more at once.
    Object& waiting = kit::Element(host, "Waiting", QUEST_CARD_SIZE).Host();
    cell.emptyLook = waiting;
    engine::Text& next = kit::Words(waiting, "Words", "", quest_cell_parts::QUEST_WORDS_SIZE, shade, 0);
    next.Host().Add<Localize>("QuestPanel/Waiting");
    kit::Place(next.Host(), {-110, 24});
    // This box is 360 wide about -110 and so ends at 70. The button beside it begins at 93 + 1.25
    // * kit::GAP at its built width, clear of the countdown.
    cell.nextTimeText =
        quest_cell_parts::Line(waiting, "NextTime", quest_cell_parts::QUEST_WORDS_SIZE, kit::Ink(), {-110, -24}, 360);
    Object& moreHolder =
        kit::Element(waiting, "MoreNowHolder", {quest_cell_parts::QUEST_BUTTON_WIDTH, kit::PILL_BUTTON_HEIGHT}).Host();
    moreHolder.transform.SetLocalScale({quest_cell_parts::MORE_SCALE, quest_cell_parts::MORE_SCALE, 1});
    kit::Place(moreHolder, {right - 10, 0});
    BetterButton& unlimited = kit::PillButton(moreHolder, "MoreNow", "QuestPanel/MoreNow", kit::Tone::Grape,
                                              quest_cell_parts::QUEST_BUTTON_WIDTH, "gem");
    unlimited.OnClickHandler().Add(cell, &QuestCell::Unlimited);
    cell.unlimitedButton = moreHolder;
    // Hidden last, once everything in it is built; a new card therefore opens on its quest look.
    waiting.SetActive(false);
    return cell;
}

}  // namespace knickets::scenery
