// The figure draws: weighted boxes, VIP codes and shop packs. They only choose; the opening adds
// what it reveals to the collection.
#include <algorithm>
#include <array>
#include <cctype>

#include "economy/collection/knicket_manager.hpp"
#include "economy/collection/unlock_manager.hpp"
#include "economy/profile/player_controller.hpp"
#include "engine/core/random.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/settings/global_settings.hpp"
#include "framework/util/qf_extensions.hpp"

namespace knickets {

namespace {

// How each rarity of a weighted draw is picked, in the order of the rarity tables. Below `threshold`
// owned figures of the rarity, a pick takes an unowned one; from there on it takes any figure, with
// `tries` picks that favour the unowned.
struct RarityRule {
    const char* name;
    int threshold;
    int tries;
};
// The order matters twice: a rule's index is also its index in the probability table, and RuleFor
// falls back on the first entry.
constexpr std::array<RarityRule, 5> RARITY_RULES{{
    {Knicket::RARITY_COMMON, 40, 2},
    {Knicket::RARITY_RARE, 10, 3},
    {Knicket::RARITY_ULTRA_RARE, 5, 3},
    {Knicket::RARITY_SPECIAL_EDITION, 5, 4},
    {Knicket::RARITY_LIMITED_EDITION, 5, 4},
}};
// A draw that keeps finding exhausted rarities gives up after this many redo passes.
constexpr int MAX_REDOS = 50;
// The tables change with the box count: the first boxes, the third, and every one after.
constexpr int LAST_FIRST_TABLE_COUNT = 2;
constexpr int SECOND_TABLE_COUNT = 3;

// What a VIP code brings besides its doll part: figures of each rarity, each picked with two tries.
struct VipPart {
    const char* rarity;
    int count;
};
// Ten figures in all, on top of the doll's own: 6 + 2 + 1 + 1.
constexpr std::array<VipPart, 4> VIP_FIXED_PARTS{{
    {Knicket::RARITY_COMMON, 6},
    {Knicket::RARITY_RARE, 2},
    {Knicket::RARITY_SPECIAL_EDITION, 1},
    {Knicket::RARITY_ULTRA_RARE, 1},
}};
constexpr int VIP_TRIES = 2;
constexpr int VIP_DOLL_PICKS = 2;    // for any doll
constexpr int VIP_DOLL_FIGURES = 4;  // for "other" and for a named doll
constexpr int PACK_TRIES = 2;        // a shop pack of a given rarity

// An unknown rarity gets the common rule.
const RarityRule& RuleFor(const std::string& rarity) {
    for (const RarityRule& rule : RARITY_RULES)
        if (rarity == rule.name) return rule;
    return RARITY_RULES[0];
}

// Gives a reference into the settings, not a copy, so the settings must outlive its use.
const std::vector<float>& TableFor(const GlobalSettings& settings, int unlockCount) {
    if (unlockCount <= LAST_FIRST_TABLE_COUNT) return settings.KnicketTypeUnlockProbability1stUnlock;
    if (unlockCount == SECOND_TABLE_COUNT) return settings.KnicketTypeUnlockProbability2ndTo5thUnlock;
    return settings.KnicketTypeUnlockProbability6thOnwardsUnlock;
}

// Takes the characters as unsigned because std::tolower is undefined for negative values other
// than EOF, which plain char can hold for non-ASCII text.
std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// Picks at random and picks again while the result is owned, up to numberOfRolls picks; the last
// one stands even if owned. With half the list owned and 2 rolls, an owned figure comes out about
// one time in four. A value of -1 asks for an unowned figure instead. An empty list gives nullopt.
std::optional<Knicket> UnlockManager::GetRandomKnicketFromKnicketList(std::vector<Knicket> knicketList,
                                                                      int numberOfRolls) {
    const KnicketManager& knickets = Knickets();
    const auto owned = [&](const Knicket& k) { return knickets.GetUnlockCountForKnicket(k) > 0; };
    if (numberOfRolls == -1) {
        std::vector<Knicket> unowned;
        std::ranges::copy_if(knicketList, std::back_inserter(unowned), [&](const Knicket& k) { return !owned(k); });
        // With nothing unowned the full list stays in place, so the caller still gets a figure, an
        // owned one.
        if (unowned.empty())
            QFLog::LogError("Require unique but no unique knickets to pick from!");
        else
            knicketList = std::move(unowned);
        numberOfRolls = 1;
    }
    if (knicketList.empty()) return std::nullopt;
    Knicket pick = QFExtensions::RandomItem(knicketList);
    // The pick above is the first roll, so 2 allows one repeat, and 1 or 0 allows none.
    for (int rolls = 1; owned(pick) && rolls < numberOfRolls; ++rolls) pick = QFExtensions::RandomItem(knicketList);
    return pick;
}

Knicket UnlockManager::GetRandomKnicketForRarity(const std::string& rarity) {
    return Knickets().GetRandomKnicketForRarity(rarity);
}

std::optional<Knicket> UnlockManager::GetKnicketsForId(const std::string& /*knicketId*/) {
    return std::nullopt;
}

std::vector<Knicket> UnlockManager::GetKnicketsBasedOnBlindBoxUnlockCount(int numberOfKnicketsToUnlock,
                                                                          bool allUnique) {
    return ApplyWeightsBasedOnBlindBoxUnlockCount(numberOfKnicketsToUnlock, allUnique);
}

// Draws the figures of one box. Each slot rolls a rarity, then picks a figure in it by that
// rarity's rule, and rolls again when the rarity has nothing new to give. Nothing is added to the
// collection here, so figures drawn earlier in the same call still count as unowned for the later
// ones.
std::vector<Knicket> UnlockManager::ApplyWeightsBasedOnBlindBoxUnlockCount(int numberOfKnicketsToUnlock,
                                                                           bool alwaysUnique) {
    KnicketManager& knickets = Knickets();
    const PlayerController* profile = PlayerController::Instance();
    // Without a player profile the count is taken as 1, which selects the first table.
    const std::vector<float>& table = TableFor(Settings(), profile ? profile->PlayerBlindBoxUnlockCount() : 1);
    std::vector<float> cumulative;
    float total = 0;
    // Running sums turn the weights into ranges: 60, 25, 10 becomes 60, 85, 95, and a roll of 70
    // falls in the second. The weights need not add up to 1 or 100, because the roll runs up to
    // their total.
    for (const float p : table) cumulative.push_back(total += p);

    std::vector<Knicket> result;
    // Kept for the whole call, as is the redo count: a rarity that ran out for one slot is
    // remembered for the next.
    std::vector<std::string> excluded;
    bool fallback = false;  // after an exhausted rarity: take the first one not yet exhausted
    int redos = 0;
    for (int j = 0; j < numberOfKnicketsToUnlock; ++j) {
        for (bool redo = true; redo;) {
            redo = false;
            const float roll = engine::Random::Range(0.f, total);
            // The very first figure of an empty collection comes from the tutorial's list. The
            // break leaves the redo loop, so this slot is done; if that list is empty, the slot
            // falls through to the weighted draw.
            if (j == 0 && knickets.UnlockCounts().Empty()) {
                std::vector<Knicket> first = knickets.GetKnicketsForFTU();
                if (!first.empty()) {
                    QFLog::Log("Get Tutorial Knicket");
                    result.push_back(QFExtensions::RandomItem(first));
                    break;
                }
            }
            // Common stands when the roll falls in no range, for instance with an empty table.
            std::string rarity = Knicket::RARITY_COMMON;
            for (size_t k = 0; k < RARITY_RULES.size(); ++k) {
                // After a redo, a rarity is taken if it is not excluded or if the new roll falls
                // below its sum. An exhausted rarity can therefore come up again, and MAX_REDOS
                // limits how often that repeats.
                const bool open = fallback && std::ranges::find(excluded, RARITY_RULES[k].name) == excluded.end();
                if (open || (k < cumulative.size() && roll < cumulative[k])) {
                    rarity = RARITY_RULES[k].name;
                    break;
                }
            }
            const RarityRule& rule = RuleFor(rarity);
            std::vector<Knicket> all = knickets.GetKnicketsForRarity(rarity, false);
            std::vector<Knicket> unowned = knickets.GetKnicketsForRarity(rarity, true);
            // With 12 rares of which 4 are unowned, 8 are owned; that is under the threshold of
            // 10, so an unowned one is taken.
            const int ownedCount = static_cast<int>(all.size() - unowned.size());

            std::optional<Knicket> pick;
            // From the threshold on, repeats are allowed: with 10 of 12 rares owned, any of the 12
            // can come, with up to 3 picks to find a new one. A draw that must be unique skips
            // this branch.
            if (!alwaysUnique && ownedCount >= rule.threshold) {
                pick = GetRandomKnicketFromKnicketList(all, rule.tries);
            } else if (!unowned.empty()) {
                QFLog::Log("Getting Unique " + rarity);
                pick = QFExtensions::RandomItem(unowned);
                fallback = false;
            } else if (knickets.AreAllKnicketsUnlocked(true)) {
                QFLog::Log("Unlocked all knickets, cannot get unique " + rarity);
                if (!all.empty()) pick = QFExtensions::RandomItem(all);
                fallback = false;
            } else {
                QFLog::Log("Unlocked all knickets at this rarity,(" + rarity + ") redoing loop");
                // The 51st redo ends the draw with what it has so far, so callers must be ready
                // for fewer figures than they asked for.
                if (++redos > MAX_REDOS) {
                    QFLog::Log("fuiiiiiii");
                    return result;
                }
                excluded.push_back(rarity);
                fallback = true;
                redo = true;
                continue;
            }
            if (pick) result.push_back(*pick);
        }
    }
    return result;
}

// The code is counted before the draw, so quest progress and the code total rise whatever figures
// come out.
std::vector<Knicket> UnlockManager::GetKnicketsForVIPCode(const std::string& glimmie) {
    AddCode();
    return ApplyWeightsForVIPCode(glimmie);
}

std::vector<Knicket> UnlockManager::ApplyWeightsForVIPCode(const std::string& glimmie) {
    if (PlayerController* profile = PlayerController::Instance()) {
        // The bonus rounds come with each call and are saved straight away, apart from the figures
        // returned.
        profile->SetTotalRoundsBonus(profile->TotalRoundsBonus() + VIP_BONUS_ROUNDS);
        profile->SavePreferences();
    }
    KnicketManager& knickets = Knickets();
    std::vector<Knicket> exclusives = knickets.GetGlimmieExclusiveKnickets(false);
    std::vector<Knicket> unowned = knickets.GetGlimmieExclusiveKnickets(true);
    std::vector<Knicket> result;

    // Three cases: no doll named gives two exclusives, "other" in any letter case gives four from
    // any doll, and anything else is taken as a doll's name and must match exactly.
    if (glimmie.empty()) {
        for (int i = 0; i < VIP_DOLL_PICKS; ++i) {
            std::optional<Knicket> pick = GetRandomKnicketFromKnicketList(unowned, VIP_TRIES);
            // An empty unowned list gives nullopt above, and the pick then falls back on all
            // exclusives, owned ones included.
            if (!pick) pick = GetRandomKnicketFromKnicketList(exclusives, VIP_TRIES);
            if (pick) result.push_back(*pick);
        }
    } else if (Lower(glimmie) == "other") {
        // With 3 unowned, all three are given and one random exclusive fills the fourth place. The
        // check for an empty exclusives list keeps the loop from drawing from nothing.
        if (static_cast<int>(unowned.size()) < VIP_DOLL_FIGURES) {
            result = unowned;
            while (!exclusives.empty() && static_cast<int>(result.size()) < VIP_DOLL_FIGURES)
                result.push_back(QFExtensions::RandomItem(exclusives));
        } else {
            for (int i = 0; i < VIP_DOLL_FIGURES; ++i) result.push_back(QFExtensions::RandomItem(unowned));
        }
    } else {
        std::vector<Knicket> doll;
        std::ranges::copy_if(knickets.GetKnickets(), std::back_inserter(doll), [&](const Knicket& k) {
            return k.Glimmie == glimmie && knickets.GetUnlockCountForKnicket(k) == 0;
        });
        // A doll with four or fewer unowned figures gives them all, without topping up; once they
        // are all owned this part is empty.
        if (static_cast<int>(doll.size()) <= VIP_DOLL_FIGURES) {
            result = doll;
        } else {
            // Four distinct ones, each chosen among those not yet chosen.
            while (static_cast<int>(result.size()) < VIP_DOLL_FIGURES) {
                const int index = engine::Random::Range(0, static_cast<int>(doll.size()));
                result.push_back(doll[index]);
                doll.erase(doll.begin() + index);
            }
        }
        for (const Knicket& knicket : result) QFLog::Log("EXCLUSIVE PICKED: " + knicket.Name);
    }

    // These come after the doll's figures, so a code with four of those returns 14 when every
    // rarity here has figures to draw from.
    for (const VipPart& part : VIP_FIXED_PARTS) {
        const std::vector<Knicket> all = knickets.GetKnicketsForRarity(part.rarity, false);
        for (int i = 0; i < part.count; ++i)
            if (std::optional<Knicket> pick = GetRandomKnicketFromKnicketList(all, VIP_TRIES)) result.push_back(*pick);
    }
    return result;
}

std::optional<std::vector<Knicket>> UnlockManager::GetKnicketsBasedOnTeamSeasonRarity(int numberOfKnicketsToUnlock,
                                                                                      const std::string& teamName,
                                                                                      int season,
                                                                                      const std::string& rarity) {
    std::vector<Knicket> list = Knickets().GetKnicketsForTeamSeasonRarity(teamName, season, rarity);
    // The early return tells "nothing matches" apart from an empty draw, and it guarantees the
    // loop below a figure to pick.
    if (list.empty()) return std::nullopt;
    // The text "undefined" counts as no rarity, just like an empty string. Only a given rarity
    // gets the second try that favours unowned figures.
    const bool rarityGiven = !rarity.empty() && rarity != "undefined";
    std::vector<Knicket> result;
    while (static_cast<int>(result.size()) < numberOfKnicketsToUnlock)
        result.push_back(rarityGiven ? *GetRandomKnicketFromKnicketList(list, PACK_TRIES)
                                     : QFExtensions::RandomItem(list));
    return result;
}

}  // namespace knickets
