#pragma once
// Packs many small pictures onto a few atlas pages, so the renderer can draw them in one batch.
#include <filesystem>
#include <string>
#include <vector>

#include "canvas.hpp"

namespace bake {

struct AtlasPlace {
    int page = 0;
    int x = 0;
    int y = 0;
};

/// Shelf packing, tallest first: each picture gets a page and a top-left corner, `padding` pixels from any other.
/// A picture larger than a page is an error.
std::vector<AtlasPlace> PackShelves(const std::vector<std::pair<int, int>>& sizes, int pageSize, int padding);

struct AtlasEntry {
    std::string name;
    std::filesystem::path picture;  // a baked PNG
    int border[4] = {0, 0, 0, 0};   // left, bottom, right, top: what nine-slicing keeps, in pixels
};

/// Writes Atlases/<name>.png and .json ({"page", "pages": count, "sprites": [{"name", "rect": [x, y, w, h] from the
/// top left, "border"}]}), and <name>-1, <name>-2... likewise for each page after the first.
void WriteAtlas(const std::string& name, const std::vector<AtlasEntry>& entries, int pageSize,
                const std::filesystem::path& assets);

}  // namespace bake
