/*
 * Builds one trophy card under a given parent and returns the cell component that sits on it. The
 * pictures, words and buttons are made first as children of the card, and each is then handed to
 * the cell, which keeps them as its handles for later changes. Clicks run the other way, from the
 * two buttons into the cell's own methods. Nothing here picks a tier or fills in the description
 * or reward, so a new card carries blank words and all four cups in one place.
 */
#include "scenery/panels/trophy_cell_builder.hpp"

#include <array>

#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/localization/localize.hpp"
#include "progression/trophies/trophy_cell.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/quest_cell_builder.hpp"

namespace knickets::scenery {

using engine::Object;
using engine::Vec2;

namespace {

constexpr Vec2 TROPHY_CARD_SIZE = QUEST_CARD_SIZE;
constexpr float CUP_SIZE = 128;
constexpr float TROPHY_WORDS_SIZE = 30;
constexpr float TROPHY_TEXT_WIDTH = 340;
constexpr float TROPHY_BUTTON_WIDTH = 200;
constexpr float UNREACHED_ALPHA = 0.55f;  // a cup not won yet is a pale promise of itself

/// The four cups: bronze, silver, gold, and the ultimate one.
std::array<engine::Color, 4> CupTints() {
    // The order is the tier order: entry 0 tints Cup0, and so on. White leaves the third cup in
    // the picture's own colours.
    return {kit::Colours(kit::Tone::Peach).main, kit::Colours(kit::Tone::Sky).tint, engine::Color{1, 1, 1, 1},
            kit::Colours(kit::Tone::Grape).main};
}

}  // namespace

TrophyCell& BuildTrophyCell(Object& parent) {
    // Rewards are written "<sprite name=Gem> 5"; the gem is the interface's own.
    if (!engine::Text::FindSprite("Gem")) engine::Text::RegisterSprite("Gem", kit::InterfaceSprite("gem"));
    engine::UiImage& card =
        kit::Picture(parent, "TrophyCell", "card", kit::Colours(kit::Tone::Lemon).tint, TROPHY_CARD_SIZE);
    Object& host = card.Host();
    auto& cell = host.Add<TrophyCell>();
    // Places are measured from the card's middle, so the cup's centre lies 64 plus one gap in from
    // the left edge, and the right column's centre 100 plus one gap in from the right.
    const float cupX = -TROPHY_CARD_SIZE.x / 2 + kit::GAP + CUP_SIZE / 2;
    const float right = TROPHY_CARD_SIZE.x / 2 - kit::GAP - TROPHY_BUTTON_WIDTH / 2;

    std::vector<engine::Ref<engine::UiImage>> cups;
    const auto tints = CupTints();
    for (size_t tier = 0; tier < tints.size(); ++tier) {
        engine::UiImage& cup =
            kit::Picture(host, "Cup" + std::to_string(tier), "trophy", tints[tier], {CUP_SIZE, CUP_SIZE});
        kit::Place(cup.Host(), {cupX, 0});
        // Pushed in tier order, so an index into this list matches the one in the tints.
        cell.trophyImages.push_back(cup.Host());
        cups.push_back(cup);
    }
    engine::UiImage& shadow = kit::Picture(host, "Mystery", "trophy", kit::Ink(), {CUP_SIZE, CUP_SIZE});
    kit::Place(shadow.Host(), {cupX, 0});
    cell.silhouetteObject = shadow.Host();
    // Holds its own copies of the references and tints, since it outlives this function. Each call
    // starts again from the full tint, so paling a cup twice does not fade it further, and a call
    // without greyscale brings it back. The dark cup is left alone here.
    cell.showLook = [cups, tints](bool greyscale, bool silhouette) {
        for (size_t tier = 0; tier < cups.size(); ++tier)
            if (engine::UiImage* cup = cups[tier].Get()) {
                engine::Color tint = tints[tier];
                if (greyscale) tint.a = UNREACHED_ALPHA;
                cup->SetEnabled(!silhouette);
                cup->color = tint;
            }
    };

    engine::Text& words = kit::Words(host, "Description", "", TROPHY_WORDS_SIZE, kit::Ink(), 0);
    words.wrap = true;
    words.Host().Get<engine::RectTransform>()->sizeDelta = {TROPHY_TEXT_WIDTH, TROPHY_CARD_SIZE.y - kit::GAP};
    // 64 + gap + 170 from the cup's centre, which leaves exactly one gap between the cup and the
    // words.
    kit::Place(words.Host(), {cupX + CUP_SIZE / 2 + kit::GAP + TROPHY_TEXT_WIDTH / 2, 0});
    cell.descriptionText = words;

    engine::Text& reward = kit::Words(host, "Reward", "", TROPHY_WORDS_SIZE, kit::Ink(), 0);
    kit::Place(reward.Host(), {right, 40});
    cell.rewardText = reward;

    BetterButton& claim =
        kit::PillButton(host, "Claim", "QuestPanel/Claim", kit::Tone::Mint, TROPHY_BUTTON_WIDTH, "tick");
    kit::Place(claim.Host(), {right, -30});
    claim.OnClickHandler().Add(cell, &TrophyCell::Claim);
    cell.completeButton = claim.Host();

    BetterButton& info = kit::RoundButton(host, "Information", "star", kit::Tone::Sky);
    // The same spot as the claim button: shown together, the two would overlap.
    kit::Place(info.Host(), {right, -30});
    info.OnClickHandler().Add(cell, &TrophyCell::ShowInformation);
    cell.informationButton = info.Host();

    engine::Text& finished =
        kit::Words(host, "Finished", "", TROPHY_WORDS_SIZE, kit::Colours(kit::Tone::Mint).shade, 0);
    finished.Host().Add<Localize>("QuestPanel/TrophyComplete");
    kit::Place(finished.Host(), {right, 0});
    cell.completePanel = finished.Host();
    return cell;
}

}  // namespace knickets::scenery
