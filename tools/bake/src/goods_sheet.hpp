#pragma once
// The goods in the shop windows and the toppers on their roofs (content/goods/goods.tsv): plain icons of the
// set, no face and no limbs, each with a sticker edge, written alone and packed into one atlas.
#include <filesystem>
#include <string>
#include <vector>

#include "figure_sheet.hpp"

namespace bake {

/// Output sizes in pixels, rim included: a topper stands big on a roof, goods sit small in a window.
constexpr int GOOD_SIZE = 160;
constexpr int TOPPER_SIZE = 384;

struct Good {
    std::string name;  // Goods/<name>.png, and the sprite's name in Atlases/Goods
    std::string icon;
    float hue = 0;     // degrees to turn the icon's colours
    std::string shop;  // whose window or roof it is for
    bool topper = false;
    std::string file;
    int line = 0;
};

/// A bad row stops with "file:line: what is wrong"; a shop with two toppers too.
std::vector<Good> ReadGoodsSheet(const std::filesystem::path& sheet, const IconKnown& iconKnown);

/// Paints the icon with its rim and writes Goods/<name>.png.
void BakeGood(const Good& good, const std::string& iconDocument, const std::filesystem::path& assets);
std::filesystem::path GoodFile(const std::filesystem::path& assets, const std::string& name);

}  // namespace bake
