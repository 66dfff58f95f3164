/*
 * Holds the figure catalogue and what the child has done with it: copies owned, favourites and
 * figures seen. The catalogue is read from comma-separated text; the other three are maps by
 * figure id, stored in the preferences as text. Changes to the maps stay in memory until the
 * matching save method is called.
 */
#include "economy/collection/knicket_manager.hpp"

#include <algorithm>
#include <charconv>
#include <set>

#include "engine/core/assets.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/localization/localization.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "progression/quests/quest_controller.hpp"

namespace knickets {

namespace {

constexpr int FIELD_NAME = 0, FIELD_ID = 1, FIELD_TEAM = 2, FIELD_RARITY = 3, FIELD_SEASON = 4, FIELD_GLIMMIE = 5;
// Five fields are enough; with six, the last is the doll's name.
constexpr int FIELDS_NEEDED = FIELD_SEASON + 1;  // the doll name may be left off
// From this season on, Chinese shows a figure by its id: those names were never translated.
constexpr int FIRST_UNTRANSLATED_SEASON = 4;

// Splits at any one of the separator characters and keeps empty pieces: "a,,b" gives "a", "" and
// "b". Empty text gives one empty piece, so the result is never empty.
std::vector<std::string> Split(const std::string& text, const std::string& separators) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = text.find_first_of(separators); at != std::string::npos;
         start = at + 1, at = text.find_first_of(separators, start))
        pieces.push_back(text.substr(start, at - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits an int: "12x", " 3" and empty text are all
    // refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> ParseFlag(std::string text) {
    // Lower-cased first because flags are saved as "True" and "False".
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

std::string Text(int count) {
    return std::to_string(count);
}
std::string Text(bool flag) {
    return flag ? "True" : "False";
}

// Stored text is "id:value,id:value". Pairs that do not read (an odd piece out, a value that does not
// parse) are dropped and logged: a damaged key must not stop the start-up, and loses only that pair.
template <class V, class Parse>
void LoadMap(IdMap<V>& map, const char* key, Parse parse) {
    // Cleared before the early return, so an empty or unset key leaves no entries from an earlier
    // load.
    map.Clear();
    const std::string text = QFPlayerPrefs::GetString(key, "");
    if (text.empty()) return;
    // Splitting at both marks makes ids and values alternate: "2-074:3,2-075:1" gives four pieces,
    // with ids at 0 and 2 and values at 1 and 3.
    const std::vector<std::string> pieces = Split(text, ":,");
    for (size_t i = 0; i < pieces.size(); i += 2) {
        const std::optional<V> value = i + 1 < pieces.size() ? parse(pieces[i + 1]) : std::nullopt;
        if (!value || pieces[i].empty()) {
            QFLog::LogError(std::string("Skipped an unreadable entry of ") + key + " at piece " + std::to_string(i));
            continue;
        }
        // If an id is stored twice, the later value wins but the entry keeps its first place.
        map.Set(pieces[i], *value);
    }
}

// Writes the form that LoadMap reads, in the map's own order, with Text chosen by the value's
// type. An id holding ":" or "," would not read back.
template <class V>
std::string MapText(const IdMap<V>& map) {
    std::string text;
    for (const auto& [id, value] : map) {
        if (!text.empty()) text += ",";
        text += id + ":" + Text(value);
    }
    return text;
}

template <class V>
void SaveMap(const IdMap<V>& map, const char* key) {
    QFPlayerPrefs::SetString(key, MapText(map));
    QFPlayerPrefs::Save(true);
}

}  // namespace

KnicketManager::KnicketManager() = default;
KnicketManager::~KnicketManager() = default;

// The catalogue comes first because the doll names are gathered from it at the end.
void KnicketManager::Load() {
    LoadKnickets();
    LoadOwnedKnickets();
    LoadFavouriteKnickets();
    LoadSeenKnickets();
    LoadGlimmieNamesFromKnicketExclusives();
}

void KnicketManager::LoadKnickets() {
    const std::optional<std::string> text = engine::Assets::Text(CATALOGUE_ASSET);
    if (!text) QFLog::LogError(std::string("The figure catalogue ") + CATALOGUE_ASSET + " is missing");
    // A missing catalogue is read as empty text, which still clears the old figures and lists.
    LoadKnicketsFromText(text.value_or(""));
}

// Rebuilds the figures and the lists of teams, rarities and seasons, each list in the order its
// values first appear. Skipped lines add nothing to any of them.
void KnicketManager::LoadKnicketsFromText(const std::string& text) {
    knickets_.clear();
    knicketTeams_.clear();
    knicketRarities_.clear();
    knicketSeasons_.clear();
    const bool chinese = Localization::CurrentLanguage() == "Chinese";
    int lineNumber = 0;
    // Lines end at a line feed only: a carriage return stays on the last field, as it always has.
    for (const std::string& line : Split(text, "\n")) {
        // Blank lines count too, so a logged number matches the line in the catalogue.
        ++lineNumber;
        if (line.empty()) continue;
        const std::vector<std::string> fields = Split(line, ",");
        const std::optional<int> season =
            fields.size() >= FIELDS_NEEDED ? ParseInt(fields[FIELD_SEASON]) : std::nullopt;
        if (!season || fields[FIELD_ID].empty()) {
            QFLog::LogError("Skipped catalogue line " + std::to_string(lineNumber) + ": " + line);
            continue;
        }
        Knicket knicket{
            fields[FIELD_NAME],   fields[FIELD_ID], fields[FIELD_TEAM],
            fields[FIELD_RARITY], *season,          fields.size() > FIELD_GLIMMIE ? fields[FIELD_GLIMMIE] : ""};
        // Only the shown name changes. The id stays as it is, so owned, favourite and seen marks
        // hold in every language.
        if (chinese && knicket.Season >= FIRST_UNTRANSLATED_SEASON) knicket.Name = knicket.KnicketId;

        if (std::ranges::find(knicketTeams_, knicket.Team) == knicketTeams_.end()) {
            knicketTeams_.push_back(knicket.Team);
            const std::optional<std::string> teamName = Localization::Get("Team/" + knicket.Team);
            // Only logged: the team and its figures are kept without a translated name.
            if (!teamName || teamName->empty()) QFLog::Log("No localisation for team: " + knicket.Team);
        }
        if (std::ranges::find(knicketRarities_, knicket.Rarity) == knicketRarities_.end())
            knicketRarities_.push_back(knicket.Rarity);
        if (std::ranges::find(knicketSeasons_, knicket.Season) == knicketSeasons_.end())
            knicketSeasons_.push_back(knicket.Season);
        // Moved in last, since the checks above still read its team, rarity and season.
        knickets_.push_back(std::move(knicket));
    }
}

void KnicketManager::LoadOwnedKnickets() {
    LoadMap(knicketUnlockDict_, UNLOCK_COUNT_CSV, ParseInt);
    // Tells GetUnlockedExclusives that the counts need no loading of their own.
    ownedLoaded_ = true;
}

void KnicketManager::LoadFavouriteKnickets() {
    LoadMap(knicketsFavouriteDict_, FAVOURITE_LIST, ParseFlag);
}

void KnicketManager::LoadSeenKnickets() {
    LoadMap(knicketsSeenDict_, SEEN_KNICKETS, ParseFlag);
}

void KnicketManager::LoadGlimmieNamesFromKnicketExclusives() {
    std::set<std::string> names;  // sorted, without repeats
    // A line that ends in an empty doll field and a carriage return leaves "\r" here, which is not
    // a name.
    for (const Knicket& knicket : knickets_)
        if (!knicket.Glimmie.empty() && knicket.Glimmie != "\n" && knicket.Glimmie != "\r")
            names.insert(knicket.Glimmie);
    glimmieNames_.assign(names.begin(), names.end());
}

void KnicketManager::SaveOwnedKnickets() {
    SaveMap(knicketUnlockDict_, UNLOCK_COUNT_CSV);
}
void KnicketManager::SaveFavouriteKnickets() {
    SaveMap(knicketsFavouriteDict_, FAVOURITE_LIST);
}
void KnicketManager::SaveSeenKnickets() {
    // The book saves its seen marks at every load, and most loads find them as they were stored: writing
    // the same text again would only wait on the disk in the frame that builds the book.
    std::string text = MapText(knicketsSeenDict_);
    // An unset key and an empty map both read as "", so HasKey is asked as well; without it the
    // first save of an empty map would not create the key.
    if (QFPlayerPrefs::HasKey(SEEN_KNICKETS) && QFPlayerPrefs::GetString(SEEN_KNICKETS, "") == text) return;
    QFPlayerPrefs::SetString(SEEN_KNICKETS, text);
    QFPlayerPrefs::Save(true);
}

// Adds one copy in memory. Only the first copy of a figure moves the quests on; later ones just
// raise the count and return.
void KnicketManager::AddUnlockToKnicket(const Knicket& knicket) {
    if (int* count = knicketUnlockDict_.Find(knicket.KnicketId)) {
        ++*count;
        return;
    }
    knicketUnlockDict_.Set(knicket.KnicketId, 1);
    if (QuestController* quests = QuestController::Instance()) {
        quests->AddProgress(ObjectiveType::Common_CollectKnicket, 1);
        quests->AddProgress(ObjectiveType::Common_TotalKnicketsCollected, 1);
    }
}

int KnicketManager::GetUnlockCountForKnicket(const Knicket& knicket) const {
    const int* count = knicketUnlockDict_.Find(knicket.KnicketId);
    return count ? *count : 0;
}

int KnicketManager::GetKnicketUnlockCount() const {
    // Counts different ids, not copies: three of one figure and one of another give 2.
    return static_cast<int>(knicketUnlockDict_.Size());
}

int KnicketManager::GetUnlockedExclusives() {
    // Lets this be asked before Load has run, which is why the method is not const.
    if (!ownedLoaded_) LoadOwnedKnickets();
    // Adds up copies, not figures: two of one exclusive and one of another give 3.
    int copies = 0;
    for (const Knicket& knicket : knickets_)
        if (knicket.Team == Knicket::EXCLUSIVE_TEAM) copies += GetUnlockCountForKnicket(knicket);
    return copies;
}

bool KnicketManager::AreAllKnicketsUnlocked(bool excludeExclusives) const {
    // True for an empty catalogue, since no figure is then left to find.
    return std::ranges::all_of(knickets_, [&](const Knicket& knicket) {
        // Exclusives are passed over by rarity here, while GetUnlockedExclusives picks them by
        // team.
        return (excludeExclusives && knicket.Rarity == Knicket::RARITY_GLIMMIE_EXCLUSIVE) ||
               GetUnlockCountForKnicket(knicket) > 0;
    });
}

bool KnicketManager::IsKnicketFavourited(const Knicket& knicket) const {
    const bool* flag = knicketsFavouriteDict_.Find(knicket.KnicketId);
    return flag && *flag;
}

void KnicketManager::SetKnicketFavourited(const Knicket& knicket, bool favourited) {
    // Turning a favourite off stores false and keeps the entry, so it is saved as "False" in its
    // old place.
    knicketsFavouriteDict_.Set(knicket.KnicketId, favourited);
}

bool KnicketManager::IsKnicketNew(const Knicket& knicket) const {
    const bool* seen = knicketsSeenDict_.Find(knicket.KnicketId);
    // A figure with no mark and one marked unseen both count as new.
    return !seen || !*seen;
}

void KnicketManager::MarkKnicketAsSeen(const Knicket& knicket) {
    // SaveSeenKnickets must follow for the mark to outlast this run.
    knicketsSeenDict_.Set(knicket.KnicketId, true);
}

void KnicketManager::MarkKnicketAsUnseen(const Knicket& knicket) {
    knicketsSeenDict_.Set(knicket.KnicketId, false);
}

}  // namespace knickets
