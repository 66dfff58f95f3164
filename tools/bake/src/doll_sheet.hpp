#pragma once
// The dolls (content/dolls/dolls.tsv): our own drawings, baked as figures that act. A doll's pictures and rig
// parts go where a figure's go, under the doll's name instead of an id, so scenes show a doll as a figure.
#include <filesystem>
#include <vector>

#include "figure_row.hpp"

namespace bake {

struct Doll {
    FigureRow desc;  // id and name are the doll's name; it always acts
    std::filesystem::path drawing;
};

/// A bad row stops with "file:line: what is wrong".
std::vector<Doll> ReadDollSheet(const std::filesystem::path& sheet, const std::filesystem::path& drawings);

}  // namespace bake
