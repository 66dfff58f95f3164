/*
 * Reads shop records from a sheet and answers whether a shop is open and what a score earns.
 * FromSheet builds a record only from a row whose cells all parse. Initialize must then bind the
 * bought flag to its saved key before Unlocked or SetUnlocked is used.
 */
#include "economy/store/store_settings.hpp"

#include <charconv>
#include <sstream>

#include "economy/data/content_sheet.hpp"
#include "framework/core/qf_log.hpp"

namespace knickets {

namespace {

// The whole text must be the number: "12" gives 12, while "12a", " 12", "+12", an empty cell and a
// value too large for T give nothing, because from_chars skips no leading space and takes no plus
// sign.
template <class T>
std::optional<T> Number(const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Scores are separated by white space, as in "10 20 30". One bad word rejects the whole list, but
// an empty cell is a valid empty list, with which every score earns 1 coin.
std::optional<std::vector<int>> Thresholds(const std::string& text) {
    std::vector<int> scores;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        const std::optional<int> score = Number<int>(word);
        if (!score) return std::nullopt;
        scores.push_back(*score);
    }
    return scores;
}

}  // namespace

StoreSettings::StoreSettings(Scenes game, Scenes street, int keyCost, float difficulty, std::vector<int> coinScores,
                             bool isEventStore)
    : game_(game),
      street_(street),
      keyCost_(keyCost),
      difficulty_(difficulty),
      coinScores_(std::move(coinScores)),
      isEventStore_(isEventStore) {}

std::vector<std::unique_ptr<StoreSettings>> StoreSettings::FromSheet(const ContentSheet& sheet,
                                                                     const std::string& sheetName) {
    std::vector<std::unique_ptr<StoreSettings>> stores;
    for (const ContentSheet::Row& row : sheet.Rows()) {
        const auto game = ParseEnum<Scenes>(sheet.Cell(row, "game"));
        const auto street = ParseEnum<Scenes>(sheet.Cell(row, "street"));
        const auto keyCost = Number<int>(sheet.Cell(row, "keyCost"));
        const auto difficulty = Number<float>(sheet.Cell(row, "difficulty"));
        const auto coinScores = Thresholds(sheet.Cell(row, "coinScores"));
        const std::string event = sheet.Cell(row, "isEventStore");
        // One unreadable cell drops only its own row; the flag must be exactly "yes" or "no", so
        // "Yes" is refused too.
        if (!game || !street || !keyCost || !difficulty || !coinScores || (event != "yes" && event != "no")) {
            QFLog::LogError(sheetName + ":" + std::to_string(row.line) + ": a shop row that does not read");
            continue;
        }
        stores.push_back(
            std::make_unique<StoreSettings>(*game, *street, *keyCost, *difficulty, *coinScores, event == "yes"));
    }
    return stores;
}

void StoreSettings::Initialize() {
    // The enum's text is part of the key, so renaming a game's enum value would lose the purchases
    // saved under the old name.
    unlocked_.Initialize(UNLOCKED_KEY_PREFIX + EnumText(game_), false);
}

bool StoreSettings::Unlocked() const {
    // Each reason is enough by itself: clearing the bought flag does not close a free shop or one
    // the event holds open.
    return keyCost_ == 0 || unlocked_.Value() || eventUnlocked_;
}

void StoreSettings::SetUnlocked(bool unlocked) {
    unlocked_ = unlocked;
}

int StoreSettings::CoinsForScore(int score) const {
    int coins = 1;
    // Only leading thresholds count: the first one missed ends the walk, whatever comes after it.
    for (const int threshold : coinScores_) {
        // With thresholds 10 20 30 a score of 25 earns 3 coins, and a score of exactly 20 also
        // earns 3, since reaching a threshold counts. With 10 50 20 the same 25 earns only 2, so
        // the sheet must list them in rising order.
        if (threshold > score) break;
        ++coins;
    }
    return coins;
}

}  // namespace knickets
