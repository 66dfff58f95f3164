// A level reached: the new number in a big star over turning rays, what it pays in a row of rewards,
// and one happy button to take them.
#include <array>

#include "economy/profile/level_up_panel.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/panel_table.hpp"
#include "scenery/panels/store_panel_builders.hpp"

namespace knickets::scenery {

using namespace engine;

namespace {

constexpr Vec2 LEVEL_UP_CARD_SIZE{720, 500};
constexpr float LEVEL_UP_STAR_SIZE = 190;
constexpr float LEVEL_UP_LEVEL_NUMBER_SIZE = 84;
constexpr float LEVEL_UP_RAYS_RADIUS = 230;
constexpr float LEVEL_UP_REWARD_ICON = 72;
constexpr float LEVEL_UP_REWARD_WORDS = 40;
constexpr float LEVEL_UP_CLAIM_WIDTH = 260;

// In the panel's order of reward groups: coins, gems, keys, furniture.
constexpr std::array<const char*, LevelUpPanel::GroupCount> LEVEL_UP_REWARD_PICTURES = {"coin", "gem", "key", "house"};
constexpr std::array<const char*, LevelUpPanel::GroupCount> LEVEL_UP_REWARD_NAMES = {"Coins", "Gems", "Keys",
                                                                                     "Furniture"};

}  // namespace

void BuildLevelUpPanel(Object& canvas) {
    auto [panel, card] = kit::Popup<LevelUpPanel>(canvas, "LevelUpPanel/Title", kit::Tone::Grape, LEVEL_UP_CARD_SIZE);
    ApplyPanelFlags(panel);

    Object& badge = kit::Element(card, "Badge", {LEVEL_UP_STAR_SIZE, LEVEL_UP_STAR_SIZE}).Host();
    Object& rays = kit::RayBurst(badge, {0, 0, 0}, LEVEL_UP_RAYS_RADIUS, kit::Tone::Lemon);
    rays.SetActive(false);
    panel.particles = rays;
    kit::Picture(badge, "Star", "star", Color{1, 1, 1, 1}, {LEVEL_UP_STAR_SIZE, LEVEL_UP_STAR_SIZE});
    kit::Sparkles(badge, {0, 0, 0}, LEVEL_UP_STAR_SIZE * 0.75f, 0);
    Text& number = kit::Words(badge, "Level", "2", LEVEL_UP_LEVEL_NUMBER_SIZE, Color{1, 1, 1, 1}, 6);
    number.alignment = TextAlign::Center;
    panel.levelText = number;

    Object& rewards = kit::Row(card);
    rewards.name = "Rewards";
    for (int g = 0; g < LevelUpPanel::GroupCount; ++g) {
        Object& group = kit::Column(rewards, 4);
        group.name = LEVEL_UP_REWARD_NAMES[g];
        kit::Picture(group, "Icon", LEVEL_UP_REWARD_PICTURES[g], Color{1, 1, 1, 1},
                     {LEVEL_UP_REWARD_ICON, LEVEL_UP_REWARD_ICON});
        // As wide as the largest reward will be, so that the row leaves it room.
        Text& amount = kit::Words(group, "Amount", "+0000", LEVEL_UP_REWARD_WORDS, kit::Ink(), 0);
        amount.SetText("+0");
        kit::ShrinkToFit(amount);
        panel.rewardTexts[g] = amount;
        panel.rewardGroups[g] = group;
        group.SetActive(false);
    }

    kit::PillButton(kit::Footer(card), "Claim", "LevelUpPanel/Claim", kit::Tone::Mint, LEVEL_UP_CLAIM_WIDTH, "tick")
        .OnClickHandler()
        .Add(panel, &LevelUpPanel::ClaimRewards);
}

}  // namespace knickets::scenery
