#include "goods_sheet.hpp"

#include <charconv>
#include <map>
#include <set>

#include "colour_ops.hpp"
#include "sheet.hpp"
#include "sticker_finish.hpp"
#include "svg_render.hpp"

namespace bake {

namespace {
constexpr double MARGIN = 0.07;  // of the picture on each side: room for the rim and its soft line
constexpr double RIM = 0.035;    // of the picture; a little wider than a figure's, as goods are drawn smaller

float Hue(const SheetRow& row, const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) row.Fail("hue \"" + text + "\" is not a number");
    return value;
}
}  // namespace

std::vector<Good> ReadGoodsSheet(const std::filesystem::path& sheetFile, const IconKnown& iconKnown) {
    const Sheet sheet = Sheet::Read(sheetFile, {"name", "icon", "shop", "kind"});
    std::vector<Good> goods;
    std::set<std::string> names;
    std::map<std::string, int> toppers;  // shop to the line of its topper
    for (const SheetRow& row : sheet.Rows()) {
        Good g;
        g.file = sheet.File();
        g.line = row.Line();
        g.name = row["name"];
        if (g.name.empty()) row.Fail("name is empty");
        if (g.name.find_first_of("/\\.") != std::string::npos) row.Fail("a name is a plain word, not a path");
        if (!names.insert(g.name).second) row.Fail("the name " + g.name + " is used twice");
        g.icon = row["icon"];
        if (g.icon.empty()) row.Fail("icon is empty");
        if (!iconKnown(g.icon)) row.Fail("unknown icon \"" + g.icon + "\"");
        if (!row["hue"].empty()) g.hue = Hue(row, row["hue"]);
        g.shop = row["shop"];
        if (g.shop.empty()) row.Fail("shop is empty");
        const std::string& kind = row["kind"];
        if (kind != "good" && kind != "topper") row.Fail("kind \"" + kind + "\" is not \"good\" or \"topper\"");
        g.topper = kind == "topper";
        if (g.topper) {
            const auto [other, fresh] = toppers.emplace(g.shop, g.line);
            if (!fresh) row.Fail(g.shop + " already has its topper on line " + std::to_string(other->second));
        }
        goods.push_back(std::move(g));
    }
    return goods;
}

std::filesystem::path GoodFile(const std::filesystem::path& assets, const std::string& name) {
    return assets / "Goods" / (name + ".png");
}

void BakeGood(const Good& good, const std::string& iconDocument, const std::filesystem::path& assets) {
    // Drawn at twice the size and halved, like the figures, so the rim's edge is smooth.
    const int work = (good.topper ? TOPPER_SIZE : GOOD_SIZE) * 2;
    const double margin = work * MARGIN;
    Canvas picture(work, work);
    DrawSvg(iconDocument, picture, margin, margin, work - 2 * margin, good.name);
    TurnHue(picture, good.hue);
    AddStickerEdge(picture, work * RIM, Finish::Plain);
    picture.Halved().SavePng(GoodFile(assets, good.name));
}

}  // namespace bake
