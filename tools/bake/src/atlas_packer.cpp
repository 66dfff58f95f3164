/*
 * Lays pictures out in rows on square pages, then paints each page and writes its PNG with a JSON
 * list of sprites. WriteAtlas loads the pictures, hands their sizes to PackShelves and uses the
 * returned places by index, so pictures, sizes, places and entries must stay in the same order.
 * Numbered pages left from an earlier, larger atlas are deleted last.
 */
#include "atlas_packer.hpp"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>

#include "bake_error.hpp"
#include "bake_jobs.hpp"

namespace bake {

namespace fs = std::filesystem;

namespace {
constexpr int PADDING = 2;  // keeps filtering from bleeding a neighbour in

std::string PageName(const std::string& atlas, int page) {
    return page == 0 ? atlas : atlas + "-" + std::to_string(page);
}
}  // namespace

// Places come back in the order of sizes, not in packing order. With a page of 64 and padding 2,
// sizes 10x20 and 10x30 give the second (2, 2) and the first (14, 2).
std::vector<AtlasPlace> PackShelves(const std::vector<std::pair<int, int>>& sizes, int pageSize, int padding) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps pictures of equal height in input order, so the same input gives the
    // same layout.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].second > sizes[b].second; });
    std::vector<AtlasPlace> places(sizes.size());
    int page = 0, x = padding, y = padding, shelf = 0;
    for (const size_t i : order) {
        const auto [w, h] = sizes[i];
        // Padding is needed on both sides: a page of 2048 with padding 2 takes at most 2044. This
        // also ensures that a picture moved to a fresh page fits there.
        if (w + 2 * padding > pageSize || h + 2 * padding > pageSize)
            throw BakeError("a picture of " + std::to_string(w) + "x" + std::to_string(h) + " does not fit a page of " +
                            std::to_string(pageSize));
        if (x + w + padding > pageSize) {  // next shelf
            x = padding;
            y += shelf + padding;
            shelf = 0;
        }
        // Heights only fall along the order, so the picture that opens a shelf is its tallest, and
        // a page can't run out halfway along a shelf.
        if (y + h + padding > pageSize) {  // next page
            ++page;
            x = padding;
            y = padding;
            shelf = 0;
        }
        places[i] = {page, x, y};
        x += w + padding;
        shelf = std::max(shelf, h);
    }
    return places;
}

void WriteAtlas(const std::string& name, const std::vector<AtlasEntry>& entries, int pageSize,
                const std::filesystem::path& assets) {
    std::vector<Canvas> pictures;
    std::vector<std::pair<int, int>> sizes;
    for (const AtlasEntry& entry : entries) {
        pictures.push_back(Canvas::LoadPng(entry.picture));
        sizes.emplace_back(pictures.back().Width(), pictures.back().Height());
    }
    const std::vector<AtlasPlace> places = PackShelves(sizes, pageSize, PADDING);
    int pageCount = 0;
    for (const AtlasPlace& place : places) pageCount = std::max(pageCount, place.page + 1);

    // Each page is an atlas of its own, as the game loads them: Atlases/<name>.json and .png, then
    // <name>-1, <name>-2... for what overflows the first page.
    for (int page = 0; page < pageCount; ++page) {
        // A page is only as tall as it needs to be, in powers of two.
        int used = 0;
        for (size_t i = 0; i < places.size(); ++i)
            if (places[i].page == page) used = std::max(used, places[i].y + sizes[i].second + PADDING);
        // Doubles from 64, so 300 used rows give a height of 512. The cap at pageSize cuts nothing
        // off, since PackShelves keeps every picture and its padding within the page.
        int height = 64;
        while (height < used) height *= 2;
        height = std::min(height, pageSize);
        Canvas sheet(pageSize, height);
        nlohmann::ordered_json json;
        json["page"] = PageName(name, page) + ".png";
        json["pages"] = pageCount;
        json["sprites"] = nlohmann::ordered_json::array();
        for (size_t i = 0; i < places.size(); ++i) {
            if (places[i].page != page) continue;
            sheet.Paint(pictures[i], places[i].x, places[i].y);
            const int* b = entries[i].border;
            json["sprites"].push_back({{"name", entries[i].name},
                                       {"rect", {places[i].x, places[i].y, sizes[i].first, sizes[i].second}},
                                       {"border", {b[0], b[1], b[2], b[3]}}});
        }
        sheet.SavePng(assets / "Atlases" / (PageName(name, page) + ".png"));
        WriteText(assets / "Atlases" / (PageName(name, page) + ".json"), json.dump(1) + "\n");
    }
    // Pages left from a larger atlas of the same name would otherwise linger.
    std::error_code ec;
    // Starts after the pages just written and stops at the first number without a JSON file. If
    // four pages shrink to two, -2 and -3 go and the search ends at -4.
    for (int page = std::max(1, pageCount); fs::exists(assets / "Atlases" / (PageName(name, page) + ".json"), ec);
         ++page) {
        fs::remove(assets / "Atlases" / (PageName(name, page) + ".json"), ec);
        fs::remove(assets / "Atlases" / (PageName(name, page) + ".png"), ec);
    }
}

}  // namespace bake
