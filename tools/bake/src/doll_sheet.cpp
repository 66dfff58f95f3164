/*
 * Turns the rows of the doll sheet into figure descriptions, each paired with the path of its
 * drawing. ReadDollSheet checks a row cell by cell and reports a fault through the row itself.
 * Number and OneOf do the same for the face position and for the named face parts, whose allowed
 * names come from the face painter.
 */
#include "doll_sheet.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

#include "face_painter.hpp"
#include "sheet.hpp"

namespace bake {

namespace {
float Number(const SheetRow& row, const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up, so "0.5 " with a trailing space is refused, as is the
    // "2,3" left over from a face of "1,2,3".
    if (error != std::errc() || end != text.data() + text.size()) row.Fail("face \"" + text + "\" is not \"x,y\"");
    return value;
}

void OneOf(const SheetRow& row, const std::string& column, std::string& value,
           const std::vector<std::string>& allowed) {
    // An empty cell keeps the value already in the description, and that default is checked
    // against the list too.
    if (!row[column].empty()) value = row[column];
    if (std::find(allowed.begin(), allowed.end(), value) != allowed.end()) return;
    std::string list;
    for (const std::string& name : allowed) list += (list.empty() ? "" : ", ") + name;
    row.Fail(column + " \"" + value + "\" is not one of: " + list);
}
}  // namespace

std::vector<Doll> ReadDollSheet(const std::filesystem::path& sheetFile, const std::filesystem::path& drawings) {
    const Sheet sheet = Sheet::Read(sheetFile, {"name", "drawing"});
    std::vector<Doll> dolls;
    std::set<std::string> names;
    for (const SheetRow& row : sheet.Rows()) {
        Doll d;
        FigureRow& s = d.desc;
        s.file = sheet.File();
        s.line = row.Line();
        s.name = s.id = row["name"];
        // The name becomes a folder and a file name beside the figures' ids: letters only, which no id is.
        if (s.name.empty() || !std::all_of(s.name.begin(), s.name.end(),
                                           [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
            row.Fail("name \"" + s.name + "\" is not a word of letters");
        if (!names.insert(s.name).second) row.Fail("the doll " + s.name + " is named twice");
        // Tested before the path is joined, because joining an empty name gives the drawings
        // folder itself, which would pass the existence check.
        if (row["drawing"].empty()) row.Fail("drawing is empty");
        d.drawing = drawings / row["drawing"];
        if (!std::filesystem::exists(d.drawing)) row.Fail("drawing " + d.drawing.string() + " does not exist");
        s.icon = row["drawing"];
        s.rarity = "Common";  // a doll wears no rarity's finish
        s.actor = true;
        // The face cell is optional, and without it the position keeps the description's defaults.
        // "0.5,0.4" splits at the first comma into x 0.5 and y 0.4.
        if (const std::string& face = row["face"]; !face.empty()) {
            const size_t comma = face.find(',');
            if (comma == std::string::npos) row.Fail("face \"" + face + "\" is not \"x,y\"");
            s.faceX = Number(row, face.substr(0, comma));
            s.faceY = Number(row, face.substr(comma + 1));
        }
        OneOf(row, "mouth", s.mouth, MouthNames());
        OneOf(row, "eyes", s.eyes, EyeNames());
        OneOf(row, "iris", s.iris, IrisNames());
        dolls.push_back(std::move(d));
    }
    return dolls;
}

}  // namespace bake
