#include "scenery/panels/quest_cell_builder.hpp"

#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/better_button.hpp"
#include "progression/quests/quest_cell.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/progress_bar.hpp"
#include "scenery/kit/widgets/words.hpp"

namespace knickets::scenery {

using engine::Object;
using engine::Vec2;

namespace {

constexpr Vec2 QUEST_CARD_SIZE{640, 176};
constexpr float QUEST_WORDS_SIZE = 28;
constexpr float QUEST_COUNT_SIZE = 24;
constexpr float QUEST_BAR_WIDTH = 220;
constexpr float QUEST_BUTTON_WIDTH = 200;
constexpr float QUEST_TEXT_WIDTH = 330;

}  // namespace

QuestCell& BuildQuestCell(Object& parent) {
    // Rewards are written "<sprite name=Gem> 5"; the gem is the interface's own.
    if (!engine::Text::FindSprite("Gem")) engine::Text::RegisterSprite("Gem", kit::InterfaceSprite("gem"));
    engine::UiImage& card =
        kit::Picture(parent, "QuestCell", "card", kit::Colours(kit::Tone::Mint).tint, QUEST_CARD_SIZE);
    card.raycastTarget = false;
    Object& host = card.Host();
    auto& cell = host.Add<QuestCell>();
    const float left = -QUEST_CARD_SIZE.x / 2 + kit::GAP + QUEST_TEXT_WIDTH / 2;
    const float right = QUEST_CARD_SIZE.x / 2 - kit::GAP - QUEST_BUTTON_WIDTH / 2;

    engine::Text& asks = kit::Words(host, "Requirement", "", QUEST_WORDS_SIZE, kit::Ink(), 0);
    asks.wrap = true;
    asks.Host().Get<engine::RectTransform>()->sizeDelta = {QUEST_TEXT_WIDTH, QUEST_WORDS_SIZE * 2.6f};
    kit::Place(asks.Host(), {left, 30});
    cell.requirementText = asks;

    kit::Progress& bar = kit::ProgressBar(host, QUEST_BAR_WIDTH, 0, "gem");
    kit::Place(bar.Host(), {left - 45, -40});
    cell.showFill = [bar = engine::Ref<kit::Progress>(bar)](float value) {
        if (kit::Progress* b = bar.Get()) b->FillTo(value);
    };
    engine::Text& count = kit::Words(host, "Progress", "", QUEST_COUNT_SIZE, kit::Colours(kit::Tone::Mint).shade, 0);
    kit::Place(count.Host(), {left + QUEST_TEXT_WIDTH / 2 + 10, -40});
    cell.progressText = count;

    engine::Text& reward = kit::Words(host, "Reward", "", QUEST_WORDS_SIZE, kit::Ink(), 0);
    kit::Place(reward.Host(), {right, 40});
    cell.rewardText = reward;

    BetterButton& claim =
        kit::PillButton(host, "Claim", "QuestPanel/Claim", kit::Tone::Mint, QUEST_BUTTON_WIDTH, "tick");
    kit::Place(claim.Host(), {right, -30});
    claim.OnClickHandler().Add(cell, &QuestCell::Claim);
    cell.claimButton = claim.Host();

    BetterButton& play = kit::PillButton(host, "Play", "QuestPanel/Play", kit::Tone::Sky, QUEST_BUTTON_WIDTH, "play");
    kit::Place(play.Host(), {right, -30});
    play.OnClickHandler().Add(cell, &QuestCell::Play);
    cell.playButton = play.Host();
    return cell;
}

}  // namespace knickets::scenery
