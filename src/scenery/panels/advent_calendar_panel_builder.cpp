// The calendar's doors in two rows, each with its day and, while shut, the reward behind it.
#include "engine/audio/audio_clip.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "progression/account/advent_calendar_panel.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/account_panel_builders.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

using kit::Tone;

namespace {
constexpr engine::Vec2 ADVENT_CARD{1060, 560};
constexpr engine::Vec2 ADVENT_DOOR{130, 150};
constexpr engine::Vec2 ADVENT_REWARD{64, 64};
constexpr int ADVENT_DOORS = 12;
// Twelve doors make two rows of six. Six doors are 780 wide on a card of 1060, which leaves 280
// for the gaps and the edges; a seventh would leave 150.
constexpr int ADVENT_DOORS_A_ROW = 6;
constexpr float ADVENT_DAY_SIZE = 34;
constexpr float ADVENT_CLAIM_WIDTH = 280;
// By reward kind, in the order of its numbers: gems, coins, keys, a blind box.
const char* const ADVENT_REWARD_PICTURES[] = {"gem", "coin", "key", "blind-box"};
// There are as many tones as doors in a row, so each column keeps one tone and the second row
// repeats the first.
constexpr Tone ADVENT_DOOR_TONES[] = {Tone::Pink, Tone::Sky, Tone::Mint, Tone::Grape, Tone::Lemon, Tone::Peach};

// Stacks the parts of both states, shut and open, in one door and hands them to its AdventCell. No
// part is hidden here, so which of them show is left to the code that uses the cell.
AdventCell& Door(engine::Object& row, int index) {
    engine::Object& door = kit::Element(row, "Door" + std::to_string(index + 1), ADVENT_DOOR).Host();
    auto& cell = door.Add<AdventCell>();
    // The remainder keeps the index inside the array: door index 7 gives 1, which is Sky.
    const Tone tone = ADVENT_DOOR_TONES[index % std::size(ADVENT_DOOR_TONES)];
    cell.doorClosed = &kit::Picture(door, "Closed", "card", kit::Colours(tone).main, ADVENT_DOOR).Host();
    cell.doorOpen = &kit::Picture(door, "Open", "card", kit::Colours(tone).tint, ADVENT_DOOR).Host();
    cell.revealParticle = &kit::Picture(door, "Sparkle", "sparkle", kit::Paper(), ADVENT_DOOR * 0.8f).Host();
    // Each door starts with the gem; the pictures for the four kinds are in the panel's
    // rewardSprites.
    cell.rewardSprite = &kit::Picture(door, "Reward", "gem", kit::Paper(), ADVENT_REWARD);
    cell.rewardSprite->Host().Get<engine::RectTransform>()->anchoredPosition = {0, 12};
    // The inner Words looks the term up and the outer one builds the text. It is not bound to the
    // term, so a change of language does not rewrite it by itself.
    engine::Text& day = kit::Words(door, "Day", kit::Words("AdventCalendarPanel/Day"), ADVENT_DAY_SIZE, kit::Paper(),
                                   ADVENT_DAY_SIZE * 0.1f);
    // Half the door's height down and one font size back up: -75 + 34 puts the day at -41.
    day.Host().Get<engine::RectTransform>()->anchoredPosition = {0, -ADVENT_DOOR.y / 2 + ADVENT_DAY_SIZE};
    cell.dayText = &day;
    return cell;
}
}  // namespace

void BuildAdventCalendarPanel(engine::Object& canvas) {
    auto [panel, card] = kit::Popup<AdventCalendarPanel>(canvas, "AdventCalendarPanel/Title", Tone::Peach, ADVENT_CARD);
    ApplyPanelFlags(panel);
    // Pushed in the array's order, so a picture's place in rewardSprites is its place in the
    // array; reordering one reorders the other.
    for (const char* picture : ADVENT_REWARD_PICTURES) panel.rewardSprites.push_back(kit::InterfaceSprite(picture));
    engine::Object* row = nullptr;
    for (int d = 0; d < ADVENT_DOORS; ++d) {
        // True at 0 and 6, so a row exists before the first door needs it.
        if (d % ADVENT_DOORS_A_ROW == 0) row = &kit::Row(card);
        // Cells are stored in door order and count from 0, while the object names count from 1:
        // cell 0 is "Door1".
        panel.adventCells.emplace_back(&Door(*row, d));
    }
    panel.claimClip = engine::AudioClip::Load("Audio/Effects/success.ogg");
    // One button serves the whole calendar; the doors get no click handlers of their own here.
    BetterButton& claim =
        kit::PillButton(kit::Footer(card), "Claim", "AdventCalendarPanel/Open", Tone::Mint, ADVENT_CLAIM_WIDTH, "gift");
    claim.OnClickHandler().Add(panel, &AdventCalendarPanel::ClaimReward);
    panel.claimButton = claim;
}

}  // namespace knickets::scenery
