/*
 * Turns the rows of the interface sheet into checked InterfacePicture records, and renders such a
 * record to a PNG. ReadInterfaceSheet tests names, sources, sizes and borders up front, so
 * mistakes are reported against their row before any drawing starts. BakeInterfacePicture and
 * BakeLoosePicture share BakeTo and differ only in where the file goes.
 */
#include "interface_sheet.hpp"

#include <charconv>
#include <set>
#include <sstream>

#include "colour_ops.hpp"
#include "sheet.hpp"
#include "svg_render.hpp"

namespace bake {

namespace {
// The error text in ReadInterfaceSheet spells these limits out, so change both together.
constexpr int MIN_SIZE = 16;
constexpr int MAX_SIZE = 1024;

// The whole text must be the number: "12px" stops at the "p" and is refused, and so are an empty
// text, a leading space and a plus sign.
int Integer(const SheetRow& row, const std::string& column, const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        row.Fail(column + " \"" + text + "\" is not a whole number");
    return value;
}
}  // namespace

std::vector<InterfacePicture> ReadInterfaceSheet(const std::filesystem::path& sheetFile,
                                                 const std::filesystem::path& drawings, const IconKnown& iconKnown) {
    const Sheet sheet = Sheet::Read(sheetFile, {"name", "icon", "drawing", "size"});
    std::vector<InterfacePicture> pictures;
    std::set<std::string> names;
    for (const SheetRow& row : sheet.Rows()) {
        InterfacePicture p;
        p.file = sheet.File();
        p.line = row.Line();
        p.name = row["name"];
        if (p.name.empty()) row.Fail("name is empty");
        // The name becomes the output file's name, so two rows sharing one would overwrite each
        // other's picture.
        if (!names.insert(p.name).second) row.Fail("the name " + p.name + " is used twice");
        p.icon = row["icon"];
        // Joined only when the cell is filled: the folder joined with an empty name is still a
        // non-empty path, and the either-or test below would take it for a drawing.
        if (!row["drawing"].empty()) p.drawing = drawings / row["drawing"];
        // The two are equal when both are empty or both are given, so this one test refuses either
        // case.
        if (p.icon.empty() == p.drawing.empty()) row.Fail("give either an icon or a drawing");
        if (!p.icon.empty() && !iconKnown(p.icon)) row.Fail("unknown icon \"" + p.icon + "\"");
        if (!p.drawing.empty() && !std::filesystem::exists(p.drawing))
            row.Fail("drawing " + p.drawing.string() + " does not exist");
        // Whole degrees, negative ones included; an empty cell leaves the hue at 0.
        if (!row["hue"].empty()) p.hue = static_cast<float>(Integer(row, "hue", row["hue"]));
        p.size = Integer(row, "size", row["size"]);
        if (p.size < MIN_SIZE || p.size > MAX_SIZE) row.Fail("size is outside 16..1024");
        if (const std::string& border = row["border"]; !border.empty()) {
            std::istringstream in(border);
            std::string part;
            for (int i = 0; i < 4; ++i) {
                // "8,8,12" runs out at the fourth part and fails here. "8, 8,12,12" fails in
                // Integer instead, because of the space.
                if (!std::getline(in, part, ',')) row.Fail("border is \"left,bottom,right,top\"");
                p.border[i] = Integer(row, "border", part);
            }
        }
        pictures.push_back(std::move(p));
    }
    return pictures;
}

std::filesystem::path InterfaceFile(const std::filesystem::path& assets, const std::string& name) {
    return assets / "Interface" / (name + ".png");
}

namespace {
// The document must already be the SVG of this picture's icon or drawing; the drawing path is not
// opened here and only picks the renderer.
void BakeTo(const InterfacePicture& picture, const std::string& document, const std::filesystem::path& file) {
    // Icons of the set are square; our drawings keep their own proportions (a wide button stays wide).
    Canvas canvas = picture.drawing.empty() ? RenderSvg(document, picture.size, picture.name)
                                            : RenderSvgWide(document, picture.size, picture.name);
    TurnHue(canvas, picture.hue);
    canvas.SavePng(file);
}
}  // namespace

void BakeInterfacePicture(const InterfacePicture& picture, const std::string& document,
                          const std::filesystem::path& assets) {
    BakeTo(picture, document, InterfaceFile(assets, picture.name));
}

std::filesystem::path LooseFile(const std::filesystem::path& assets, const std::string& name) {
    return assets / (name + ".png");
}

void BakeLoosePicture(const InterfacePicture& picture, const std::string& document,
                      const std::filesystem::path& assets) {
    BakeTo(picture, document, LooseFile(assets, picture.name));
}

}  // namespace bake
