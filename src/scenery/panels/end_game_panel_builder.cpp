// The end of a round: the end character cheering in its rays on the left; the score, the coins won and
// the meter's bar on the right; play again and back to town underneath.
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/round/end_game_panel.hpp"
#include "progression/quests/quest_cell.hpp"
#include "progression/trophies/trophy_cell.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/pictures.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/panel_builders.hpp"
#include "scenery/panels/panel_table.hpp"
#include "scenery/panels/quest_cell_builder.hpp"
#include "scenery/panels/trophy_cell_builder.hpp"
#include "scenery/places/character_view.hpp"

namespace knickets::scenery {

using namespace engine;
using kit::Tone;

namespace {
constexpr Vec2 END_CARD{880, 500};
constexpr float END_SIDE = 410;                                 // each half of the card, across
constexpr float END_CELL_SCALE = END_SIDE / QUEST_CARD_SIZE.x;  // the quest and trophy cards, made for a list
constexpr float END_VIEW = 300;                                 // the character's picture
constexpr float END_SCORE_SIZE = 96;
constexpr int END_COIN_PLACES = 10;
constexpr float END_COIN_PLACE = 26;
constexpr Vec2 END_BAR{260, 30};
constexpr int END_PRAISE_LINES = 7;

RectTransform& EndPanelPlace(Object& parent, const std::string& name, Vec2 size, Vec2 at) {
    auto& rect = kit::Element(parent, name, size);
    rect.Host().Add<LayoutElement>().ignoreLayout = true;
    rect.anchoredPosition = at;
    return rect;
}

void CharacterSide(EndGamePanel& panel, Object& card) {
    auto& side = EndPanelPlace(card, "Character", {END_SIDE, END_CARD.y - 80}, {-END_SIDE / 2 - 10, 10});
    panel.characterPanel = side.Host();
    auto& rays = side.Host().AddChild("Rays").Add<UiImage>();
    rays.Host().Add<RectTransform>().sizeDelta = {END_VIEW * 1.3f, END_VIEW * 1.3f};
    rays.sprite = kit::Rays();
    rays.color = kit::Paper().WithAlpha(0.8f);
    rays.raycastTarget = false;
    CharacterView(side.Host(), END_VIEW).Host().Get<RectTransform>()->anchoredPosition = {0, 20};
    Text& name = kit::Words(side.Host(), "Name", "", 30, kit::Colours(Tone::Pink).shade, 0);
    name.Host().Get<RectTransform>()->anchoredPosition = {0, -END_VIEW / 2 - 10};
    panel.renderCharacterName = &name;
    Text& line = kit::Words(side.Host(), "Praise", "", 26, kit::Ink(), 0);
    line.Host().Get<RectTransform>()->anchoredPosition = {0, -END_VIEW / 2 - 46};
    line.Host().Get<RectTransform>()->sizeDelta = {END_SIDE, 40};
    kit::ShrinkToFit(line);  // the longer praises of some languages
    panel.renderCharacterMessage = &line;
    for (int i = 1; i <= END_PRAISE_LINES; ++i)
        panel.speechScoreText.push_back("EndGamePanel/Praise" + std::to_string(i));
    // The game's quest takes the character's place when there is one to show.
    auto& quest = EndPanelPlace(card, "Quest", {END_SIDE, END_CARD.y - 120}, {-END_SIDE / 2 - 10, 10});
    quest.Host().transform.SetLocalScale({END_CELL_SCALE, END_CELL_SCALE, 1});
    QuestCell& cell = BuildQuestCell(quest.Host());
    panel.questCell = &cell;
    cell.Host().SetActive(false);
}

void CoinRow(EndGamePanel& panel, Object& side) {
    auto& row = EndPanelPlace(side, "Coins", {END_COIN_PLACES * (END_COIN_PLACE + 4), END_COIN_PLACE}, {0, -36});
    auto& counter = row.Host().Add<EndGameCoinCounter>();
    for (int i = 0; i < END_COIN_PLACES; ++i) {
        const float x = (static_cast<float>(i) - (END_COIN_PLACES - 1) / 2.f) * (END_COIN_PLACE + 4);
        auto& empty = kit::Picture(row.Host(), "Coin" + std::to_string(i), "coin", kit::Ink().WithAlpha(0.18f),
                                   {END_COIN_PLACE, END_COIN_PLACE});
        empty.Host().Get<RectTransform>()->anchoredPosition = {x, 0};
        auto& earned =
            kit::Picture(empty.Host(), "Earned", "coin", Color{1, 1, 1, 1}, {END_COIN_PLACE, END_COIN_PLACE});
        earned.Host().SetActive(false);
        auto& image = empty.Host().Add<EndGameCoinImage>();
        image.earnedCoin = earned.Host();
        counter.coinsObjects.emplace_back(&image);
    }
    // The bar fills as a mint pill slides in from the left under the bar's edge.
    auto& bar = EndPanelPlace(side, "Bar", END_BAR, {-20, -90});
    kit::Picture(bar.Host(), "Track", "pill-button", kit::Paper(), END_BAR).Host().Get<RectTransform>()->Stretch();
    bar.Host().Add<RectMask>();
    auto& window = kit::Element(bar.Host(), "Edge", END_BAR);
    window.pivot = {1, 0.5f};
    window.anchorMin = window.anchorMax = {0, 0.5f};
    auto& fill = kit::Picture(window.Host(), "Fill", "pill-button", kit::Colours(Tone::Mint).main, END_BAR);
    fill.Host().Get<RectTransform>()->Stretch();
    auto& slider = bar.Host().Add<EndGameCoinSlider>();
    slider.sliderImage = &window;
    kit::Picture(side, "Gift", "gift", Color{1, 1, 1, 1}, {64, 64}).Host().Get<RectTransform>()->anchoredPosition = {
        END_BAR.x / 2 + 20, -90};
    auto& reward = side.Add<EndGameCoinReward>();
    reward.coinCounter = &counter;
    reward.coinSlider = &slider;
    panel.coinReward = &reward;
}

void ScoreSide(EndGamePanel& panel, Object& card) {
    auto& side = EndPanelPlace(card, "Score", {END_SIDE, END_CARD.y - 80}, {END_SIDE / 2 + 10, 20});
    kit::Label(side.Host(), "EndGamePanel/Score").Host().Get<RectTransform>()->anchoredPosition = {0, 120};
    Text& score = kit::Words(side.Host(), "FinalScore", "0", END_SCORE_SIZE, kit::Colours(Tone::Lemon).main, 8);
    score.Host().Get<RectTransform>()->anchoredPosition = {0, 50};
    panel.finalScoreText = &score;
    CoinRow(panel, side.Host());
    auto& trophy = EndPanelPlace(side.Host(), "Trophy", {END_SIDE, 120}, {0, -165});
    trophy.Host().transform.SetLocalScale({END_CELL_SCALE, END_CELL_SCALE, 1});
    TrophyCell& cell = BuildTrophyCell(trophy.Host());
    panel.trophyCell = &cell;
    cell.Host().SetActive(false);
}

}  // namespace

void BuildEndGamePanel(Object& canvas) {
    auto [panel, card] = kit::Popup<EndGamePanel>(canvas, "EndGamePanel/Title", Tone::Pink, END_CARD);
    ApplyPanelFlags(panel);
    panel.coinAnimationIncrease = AudioClip::Load("Audio/Effects/count-tick.ogg");
    CharacterSide(panel, card);
    ScoreSide(panel, card);
    auto& row = kit::Footer(card);
    BetterButton& again = kit::RoundButton(row, "PlayAgain", "restart", Tone::Sky);
    again.OnClickHandler().Add(panel, &EndGamePanel::RestartLevel);
    panel.refreshButton = again.Host();
    kit::PillButton(row, "BackToTown", "", Tone::Mint, 180, "tick")
        .OnClickHandler()
        .Add(panel, &EndGamePanel::ReturnToStreet);
    auto& hand = EndPanelPlace(card, "TutorialHand", {90, 90}, {-60, -END_CARD.y / 2 - 40});
    kit::Picture(hand.Host(), "Hand", "star", Color{1, 1, 1, 1}, {90, 90});
    panel.tutorialHand = hand.Host();
    hand.Host().SetActive(false);
}

}  // namespace knickets::scenery
