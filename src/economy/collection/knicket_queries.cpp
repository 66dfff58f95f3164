// The catalogue's look-ups: by id, team, season and rarity, and the first-time figures.
#include <algorithm>
#include <set>

#include "economy/collection/knicket_manager.hpp"
#include "framework/util/qf_extensions.hpp"

namespace knickets {

namespace {

constexpr const char* FIRST_TIME_IDS[] = {"2-074", "2-073", "2-072", "1-023"};

bool AnyText(const std::string& filter) {
    return filter.empty() || filter == "undefined";
}

// Copies each figure that satisfies keep into a new vector, in catalogue order, so a caller may
// change or hold the result without touching the catalogue. No match gives an empty vector.
template <class Keep>
std::vector<Knicket> Where(const std::vector<Knicket>& all, Keep keep) {
    std::vector<Knicket> found;
    std::ranges::copy_if(all, std::back_inserter(found), keep);
    return found;
}

}  // namespace

// The pointer aims into knickets_, so it holds only until that vector next changes; copy the
// figure to keep it longer. If two entries share an id, the first one wins.
const Knicket* KnicketManager::GetKnicketForId(const std::string& id) const {
    if (id.empty()) return nullptr;
    const auto found = std::ranges::find(knickets_, id, &Knicket::KnicketId);
    return found == knickets_.end() ? nullptr : &*found;
}

std::vector<Knicket> KnicketManager::GetKnicketsForTeam(const std::string& team) const {
    return Where(knickets_, [&](const Knicket& k) { return k.Team == team; });
}

std::vector<Knicket> KnicketManager::GetKnicketsForSeason(int season) const {
    return Where(knickets_, [&](const Knicket& k) { return k.Season == season; });
}

std::vector<Knicket> KnicketManager::GetKnicketsForRarity(const std::string& rarity, bool checkForDuplicates) const {
    return Where(knickets_, [&](const Knicket& k) {
        // The rarity is compared first, so the owned count is looked up just for figures that
        // match. With the flag set, a player who owns the whole rarity gets an empty list.
        return k.Rarity == rarity && (!checkForDuplicates || GetUnlockCountForKnicket(k) == 0);
    });
}

std::vector<Knicket> KnicketManager::GetCommonKnickets(bool checkForDuplicates) const {
    return GetKnicketsForRarity(Knicket::RARITY_COMMON, checkForDuplicates);
}
std::vector<Knicket> KnicketManager::GetRareKnickets(bool checkForDuplicates) const {
    return GetKnicketsForRarity(Knicket::RARITY_RARE, checkForDuplicates);
}
std::vector<Knicket> KnicketManager::GetUltraRareKnickets(bool checkForDuplicates) const {
    return GetKnicketsForRarity(Knicket::RARITY_ULTRA_RARE, checkForDuplicates);
}
std::vector<Knicket> KnicketManager::GetLimitedEditionKnickets(bool checkForDuplicates) const {
    return GetKnicketsForRarity(Knicket::RARITY_LIMITED_EDITION, checkForDuplicates);
}
std::vector<Knicket> KnicketManager::GetSpecialEditionKnickets(bool checkForDuplicates) const {
    return GetKnicketsForRarity(Knicket::RARITY_SPECIAL_EDITION, checkForDuplicates);
}
std::vector<Knicket> KnicketManager::GetGlimmieExclusiveKnickets(bool checkForDuplicates) const {
    return GetKnicketsForRarity(Knicket::RARITY_GLIMMIE_EXCLUSIVE, checkForDuplicates);
}

std::vector<Knicket> KnicketManager::GetKnicketsForTeamSeasonRarity(const std::string& teamName, int season,
                                                                    const std::string& rarity) const {
    const bool anyTeam = AnyText(teamName), anySeason = season == 0, anyRarity = AnyText(rarity);
    return Where(knickets_, [&](const Knicket& k) {
        // The three tests are joined by "and", with an open filter passing everything: an empty
        // team, season 2 and "undefined" give all the figures of season 2.
        return (anyTeam || k.Team == teamName) && (anySeason || k.Season == season) &&
               (anyRarity || k.Rarity == rarity);
    });
}

Knicket KnicketManager::GetRandomKnicketForRarity(const std::string& rarity) const {
    std::vector<Knicket> all = GetKnicketsForRarity(rarity, false);
    return QFExtensions::RandomItem(all);
}

std::vector<Knicket> KnicketManager::GetRandomKnicketsForRarity(const std::string& rarity, int amount) const {
    std::vector<Knicket> picks;
    // Each draw is made from the whole rarity again, so one result can hold the same figure twice.
    // An amount of zero or less draws nothing, so even a rarity without figures does not throw
    // then.
    for (int i = 0; i < amount; ++i) picks.push_back(GetRandomKnicketForRarity(rarity));
    return picks;
}

int KnicketManager::GetKnicketCount() const {
    // The set folds repeated ids together: entries 1-001, 1-001 and 1-002 count as 2, so the
    // result can be lower than knickets_.size().
    std::set<std::string> ids;
    for (const Knicket& knicket : knickets_) ids.insert(knicket.KnicketId);
    return static_cast<int>(ids.size());
}

std::vector<Knicket> KnicketManager::GetKnicketsForFTU() const {
    std::vector<Knicket> first;
    // An id the catalogue lacks is skipped, so the result can hold fewer than four figures, in the
    // order of FIRST_TIME_IDS.
    for (const char* id : FIRST_TIME_IDS)
        if (const Knicket* knicket = GetKnicketForId(id)) first.push_back(*knicket);
    return first;
}

}  // namespace knickets
