#pragma once
// A grid of every figure with its id and name, to look them all over at once.
#include <filesystem>
#include <vector>

#include "figure_row.hpp"

namespace bake {

/// Reads the figures' small pictures from the assets folder and writes the grid as a PNG.
void WriteContactSheet(const std::vector<FigureRow>& figures, const std::filesystem::path& assets,
                       const std::filesystem::path& file);

}  // namespace bake
