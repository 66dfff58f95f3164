#pragma once
// The figure catalogue and what the player owns of it. A plain object that the master controller keeps.
// Copies owned, favourites and seen marks are three maps kept in insertion order, saved in that order
// under their keys; this class is the only writer of those keys.
#include <optional>
#include <string>
#include <vector>

#include "economy/collection/id_map.hpp"
#include "economy/collection/knicket.hpp"

namespace knickets {

class KnicketManager {
public:
    static constexpr const char* UNLOCK_COUNT_CSV = "knicket_unlock_count_csv";
    static constexpr const char* FAVOURITE_LIST = "knicket_favourites_list";
    static constexpr const char* SEEN_KNICKETS = "knickets_seen_list";
    /// The shipped catalogue: one figure per line, "Name,KnicketId,Team,Rarity,Season,Glimmie".
    static constexpr const char* CATALOGUE_ASSET = "CSVKnickets";

    KnicketManager();
    ~KnicketManager();

    /// Catalogue, owned counts, favourites, seen flags and doll names, in that order.
    void Load();
    void LoadKnickets();
    /// Reads the catalogue from text rather than the shipped asset.
    void LoadKnicketsFromText(const std::string& text);
    void LoadOwnedKnickets();
    void LoadFavouriteKnickets();
    void LoadSeenKnickets();
    void LoadGlimmieNamesFromKnicketExclusives();
    /// Each writes one map under its key and flushes the store.
    void SaveOwnedKnickets();
    void SaveFavouriteKnickets();
    void SaveSeenKnickets();

    // Ownership. Adding does not save: an opening adds all its figures, then saves once.
    void AddUnlockToKnicket(const Knicket& knicket);
    int GetUnlockCountForKnicket(const Knicket& knicket) const;
    /// How many different figures the player owns.
    int GetKnicketUnlockCount() const;
    /// Copies owned of doll exclusives, counting every copy.
    int GetUnlockedExclusives();
    bool AreAllKnicketsUnlocked(bool excludeExclusives) const;

    // Favourites and seen marks; none of these saves.
    bool IsKnicketFavourited(const Knicket& knicket) const;
    void SetKnicketFavourited(const Knicket& knicket, bool favourited);
    bool IsKnicketNew(const Knicket& knicket) const;
    void MarkKnicketAsSeen(const Knicket& knicket);
    void MarkKnicketAsUnseen(const Knicket& knicket);

    // Queries, in catalogue order.
    const std::vector<Knicket>& GetKnickets() const { return knickets_; }
    const std::vector<std::string>& GetTeams() const { return knicketTeams_; }
    const std::vector<std::string>& GetRarities() const { return knicketRarities_; }
    const std::vector<int>& GetSeasons() const { return knicketSeasons_; }
    const std::vector<std::string>& GlimmieNames() const { return glimmieNames_; }
    /// Null for an empty id or one the catalogue lacks.
    const Knicket* GetKnicketForId(const std::string& id) const;
    std::vector<Knicket> GetKnicketsForTeam(const std::string& team) const;
    std::vector<Knicket> GetKnicketsForSeason(int season) const;
    /// With `checkForDuplicates`, only the figures with no copy owned.
    std::vector<Knicket> GetKnicketsForRarity(const std::string& rarity, bool checkForDuplicates) const;
    std::vector<Knicket> GetCommonKnickets(bool checkForDuplicates) const;
    std::vector<Knicket> GetRareKnickets(bool checkForDuplicates) const;
    std::vector<Knicket> GetUltraRareKnickets(bool checkForDuplicates) const;
    std::vector<Knicket> GetLimitedEditionKnickets(bool checkForDuplicates) const;
    std::vector<Knicket> GetSpecialEditionKnickets(bool checkForDuplicates) const;
    std::vector<Knicket> GetGlimmieExclusiveKnickets(bool checkForDuplicates) const;
    /// Each filter may be "any": a team or rarity that is empty or "undefined", season 0.
    std::vector<Knicket> GetKnicketsForTeamSeasonRarity(const std::string& teamName, int season,
                                                        const std::string& rarity) const;
    /// Uniform among all figures of the rarity, owned or not; throws when it has none.
    Knicket GetRandomKnicketForRarity(const std::string& rarity) const;
    std::vector<Knicket> GetRandomKnicketsForRarity(const std::string& rarity, int amount) const;
    /// Distinct ids in the catalogue.
    int GetKnicketCount() const;
    /// The four figures that a new player's very first one is chosen from.
    std::vector<Knicket> GetKnicketsForFTU() const;

    const IdMap<int>& UnlockCounts() const { return knicketUnlockDict_; }

private:
    std::vector<Knicket> knickets_;
    std::vector<std::string> knicketTeams_;
    std::vector<std::string> knicketRarities_;
    std::vector<int> knicketSeasons_;
    std::vector<std::string> glimmieNames_;
    IdMap<int> knicketUnlockDict_;
    IdMap<bool> knicketsFavouriteDict_;
    IdMap<bool> knicketsSeenDict_;
    bool ownedLoaded_ = false;
};

}  // namespace knickets
