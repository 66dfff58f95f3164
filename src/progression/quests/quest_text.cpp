// The words and numbers of quests and trophies: term keys, requirement steps and rounding.
#include <fmt/format.h>

#include <cmath>

#include "framework/localization/localization.hpp"
#include "framework/localization/term_format.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/quests/quest_world.hpp"

namespace knickets {

namespace {

/// Whole number with the current language's thousands mark: 1,250 or 1.250.
std::string GroupedNumber(long long value) {
    const char mark = Localization::CurrentLanguage() == "Spanish" ? '.' : ',';
    // The sign is taken off first so that it is not counted as a digit, and put back at the end.
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Works from the right, so an insertion never shifts a position still to come: 1234567 gets
    // marks at 4 and then 1, giving 1,234,567. The test i > 0 keeps 123 from starting with a mark.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), 1, mark);
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

std::string QuestController::GetRequirementTerm(ObjectiveType type, Scenes scene, ObjectiveResetType resetType,
                                                ObjectiveCardinality cardinality, const std::string& postfix) {
    return fmt::format("Objectives/{}/{}/{}/{}{}", NameOf(scene), NameOf(type), NameOf(resetType), NameOf(cardinality),
                       postfix);
}

std::string QuestController::GetRequirementString(ObjectiveType type, Scenes scene, ObjectiveResetType resetType,
                                                  ObjectiveCardinality cardinality, int requirement,
                                                  const std::string& postfix) {
    const auto text = Localization::Get(GetRequirementTerm(type, scene, resetType, cardinality, postfix));
    if (!text) return "";
    return FormatTerm(*text, {GroupedNumber(requirement)});
}

std::string QuestController::GetProgressString(ObjectiveResetType, int requirement, float progress) {
    // Truncated, not rounded, so 9.9 of 10 reads 9/10 and does not look finished early.
    return GroupedNumber(static_cast<long long>(std::trunc(progress))) + "/" + GroupedNumber(requirement);
}

std::string QuestController::GetGemRewardString(int reward) {
    return fmt::format("<sprite name=Gem> {}", reward);
}

int QuestController::LevelTierIndex(int level) {
    // Counts the thresholds reached, so a level equal to a threshold belongs to the higher tier.
    // The loop stops at the first one not reached, which needs QUEST_LEVEL_TIERS in ascending
    // order.
    int tier = 0;
    while (tier < static_cast<int>(QUEST_LEVEL_TIERS.size()) && level >= QUEST_LEVEL_TIERS[tier]) ++tier;
    return tier;
}

int QuestController::GetPlayerLevelTierIndex() {
    return LevelTierIndex(quest_world::PlayerLevel());
}

int QuestController::PrettyRound(float f) {
    if (!(f > 0)) return 0;  // log10 of 0 or less has no power to round to
    // Keeps two leading digits: 1234 has power 2 and unit 100, so 12.34 becomes 12 and the result
    // 1200. Below 100 the power is 0 and only the fraction is rounded.
    const int power = std::max(0, static_cast<int>(std::floor(std::log10(f))) - 1);
    const float unit = std::pow(10.0f, static_cast<float>(power));
    return static_cast<int>(std::nearbyint(f / unit) * unit);  // the default rounding mode goes to even
}

int QuestController::NextRequirement(const std::vector<int>& tiers, int levelTier, int& counter) {
    // Pulls the counter into the three steps of the player's level tier. A counter left behind by
    // a level-up jumps to the first step, and one past the end repeats the last.
    const int c = std::clamp(counter, TIERS_PER_LEVEL_RANGE * levelTier, TIERS_PER_LEVEL_RANGE * levelTier + 2);
    // A level tier beyond the sheet's numbers uses the last pair. With fewer than two numbers p is
    // negative, low and high stay 0, and so does the requirement.
    const int p = std::min(2 * (c / TIERS_PER_LEVEL_RANGE), static_cast<int>(tiers.size()) - 2);
    float low = 0, high = 0;
    if (p >= 0) {
        low = static_cast<float>(tiers[p]);
        high = static_cast<float>(tiers[p + 1]);
    }
    // Remainders 0, 1 and 2 give the low end, the middle and the high end: for 10 and 25 that is
    // 10, 18 (7.5 rounded up to 8, plus 10) and 25.
    const float raw = std::ceil(static_cast<float>(c % TIERS_PER_LEVEL_RANGE) * 0.5f * (high - low)) + low;
    counter = c + 1;
    return PrettyRound(raw);
}

float QuestController::GetNewProgress(ObjectiveResetType, float oldProgress, float newProgress) {
    return oldProgress + newProgress;
}

}  // namespace knickets
