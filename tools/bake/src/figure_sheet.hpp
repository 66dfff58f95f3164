#pragma once
// The figure sheets (content/figures/*.tsv, one team each) read and checked row by row, and the
// catalogue text the game reads from them.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "figure_row.hpp"

namespace bake {

/// The catalogue's rarity names.
const std::vector<std::string>& RarityNames();
/// The team of every doll's exclusive.
inline const std::string DOLL_TEAM = "Glimmies Exclusive";

using IconKnown = std::function<bool(const std::string&)>;

/// Reads one sheet; a bad row stops with "file:line: what is wrong".
std::vector<FigureRow> ReadFigureSheet(const std::string& text, const std::string& fileName,
                                       const IconKnown& iconKnown);
/// Every sheet in the folder, in file-name order, then the checks across sheets (repeated ids, a body
/// used too often or twice in one colour).
std::vector<FigureRow> ReadFigureSheets(const std::filesystem::path& folder, const IconKnown& iconKnown);
void CheckAcrossSheets(const std::vector<FigureRow>& figures);
/// The catalogue must hold the first figures a new player can get.
void CheckFirstTimeFigures(const std::vector<FigureRow>& figures, const std::string& folder);

/// One line per figure: Name,KnicketId,Team,Rarity,Season,Glimmie, each ended by a line feed.
std::string CatalogueText(const std::vector<FigureRow>& figures);

}  // namespace bake
