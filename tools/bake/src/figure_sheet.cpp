/*
 * Turns tab-separated sheets into checked FigureRow records, and those into the catalogue's
 * comma-separated lines. ReadRow checks a row by itself; once the rows of the whole folder are in
 * one list, the checks that compare figures run over it. The code counts on Fail not returning,
 * since the steps after a check use the value as if it had passed. Catalogue fields are joined
 * without escaping, so the comma checks made while reading keep its columns in place.
 */
#include "figure_sheet.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "bake_error.hpp"
#include "face_painter.hpp"
#include "sheet.hpp"

namespace bake {

namespace {
// CheckAcrossSheets spells this number out in its message, so change both together.
constexpr int MAX_FIGURES_PER_BODY = 3;
// A new player's very first figure is one of these; the game looks them up by id.
constexpr const char* FIRST_TIME_IDS[] = {"2-074", "2-073", "2-072", "1-023"};
constexpr float MIN_HUE_APART = 20;  // degrees: closer colourways of one body look alike

// Measures the shorter way round the colour circle: 350 and 10 differ by 340, which gives 20, just
// enough to pass. The remainder makes hues a full turn apart, such as -10 and 350, count as equal.
float HueApart(float a, float b) {
    const float d = std::fmod(std::abs(a - b), 360.f);
    return std::min(d, 360 - d);
}

bool ValidId(const std::string& id) {
    // The length is tested first, so the indexing after it stays inside the string.
    return id.size() == 5 && std::isdigit(static_cast<unsigned char>(id[0])) && id[1] == '-' &&
           std::all_of(id.begin() + 2, id.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

float Number(const SheetRow& row, const std::string& column, const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so the end must be reached too:
    // "12px" reads as 12 but fails here. Leading blanks and a plus sign are not accepted either.
    if (error != std::errc() || end != text.data() + text.size())
        row.Fail(column + " \"" + text + "\" is not a number");
    return value;
}

void OneOf(const SheetRow& row, const std::string& column, const std::string& value,
           const std::vector<std::string>& allowed) {
    if (std::find(allowed.begin(), allowed.end(), value) != allowed.end()) return;
    std::string list;
    for (const std::string& name : allowed) list += (list.empty() ? "" : ", ") + name;
    row.Fail(column + " \"" + value + "\" is not one of: " + list);
}

// The catalogue has no quoting, so a name must not hold its separators.
void PlainText(const SheetRow& row, const std::string& column, const std::string& value) {
    if (value.empty()) row.Fail(column + " is empty");
    if (value.find_first_of(",\r\n\t") != std::string::npos) row.Fail(column + " must not hold a comma");
}

FigureRow ReadRow(const SheetRow& row, const std::string& team, const IconKnown& iconKnown) {
    FigureRow desc;
    desc.line = row.Line();
    desc.id = row["id"];
    if (!ValidId(desc.id)) row.Fail("id \"" + desc.id + "\" is not a season digit, \"-\" and three digits");
    desc.season = desc.id[0] - '0';
    desc.name = row["name"];
    PlainText(row, "name", desc.name);
    desc.team = team;
    desc.icon = row["icon"];
    if (desc.icon.empty()) row.Fail("icon is empty");
    if (!iconKnown(desc.icon)) row.Fail("unknown icon \"" + desc.icon + "\"");
    // An empty cell keeps the default from FigureRow; face, mouth, eyes and iris below work the
    // same way.
    if (!row["hue"].empty()) desc.hue = Number(row, "hue", row["hue"]);
    desc.rarity = row["rarity"];
    OneOf(row, "rarity", desc.rarity, RarityNames());
    desc.doll = row["doll"];
    const bool exclusive = desc.rarity == "Glimmie Exclusive";
    if (exclusive != (team == DOLL_TEAM))
        row.Fail("a doll's exclusive has rarity \"Glimmie Exclusive\" and sits in the sheet of team \"" + DOLL_TEAM +
                 "\"");
    // The two are equal in just the wrong cases: an exclusive without a doll (both true) and
    // another figure with one (both false).
    if (exclusive == desc.doll.empty())
        row.Fail(exclusive ? "a doll's exclusive names its doll" : "only a doll's exclusive names a doll");
    if (!desc.doll.empty()) PlainText(row, "doll", desc.doll);
    if (const std::string& face = row["face"]; !face.empty()) {
        // "10,-5" splits into 10 and -5. A second comma stays in the latter half, where Number
        // refuses it.
        const size_t comma = face.find(',');
        if (comma == std::string::npos) row.Fail("face \"" + face + "\" is not \"x,y\"");
        desc.faceX = Number(row, "face", face.substr(0, comma));
        desc.faceY = Number(row, "face", face.substr(comma + 1));
    }
    if (!row["mouth"].empty()) desc.mouth = row["mouth"];
    OneOf(row, "mouth", desc.mouth, MouthNames());
    if (!row["eyes"].empty()) desc.eyes = row["eyes"];
    OneOf(row, "eyes", desc.eyes, EyeNames());
    if (!row["iris"].empty()) desc.iris = row["iris"];
    OneOf(row, "iris", desc.iris, IrisNames());
    const std::string& actor = row["actor"];
    if (!actor.empty() && actor != "yes" && actor != "no") row.Fail("actor is \"yes\", \"no\" or empty");
    desc.actor = actor == "yes";
    return desc;
}
}  // namespace

const std::vector<std::string>& RarityNames() {
    // ReadRow compares against "Glimmie Exclusive" literally, so a new spelling here needs the
    // same change there.
    static const std::vector<std::string> names = {
        "Common", "Rare", "Ultra Rare", "Limited Edition", "Special Edition", "Glimmie Exclusive"};
    return names;
}

std::vector<FigureRow> ReadFigureSheet(const std::string& text, const std::string& fileName,
                                       const IconKnown& iconKnown) {
    const Sheet sheet = Sheet::Parse(text, fileName, {"id", "name", "icon", "rarity"});
    const std::string team = sheet.Setting("team");
    if (team.empty()) Fail(fileName, 0, "names no team (a line \"@team<TAB>name\")");
    if (team.find(',') != std::string::npos) Fail(fileName, 0, "a team name must not hold a comma");
    std::vector<FigureRow> figures;
    for (const SheetRow& row : sheet.Rows()) {
        figures.push_back(ReadRow(row, team, iconKnown));
        // The checks across sheets report a row by its file and line, long after its SheetRow is
        // gone.
        figures.back().file = fileName;
    }
    return figures;
}

std::vector<FigureRow> ReadFigureSheets(const std::filesystem::path& folder, const IconKnown& iconKnown) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".tsv") files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the catalogue's order, and which of two
    // clashing rows gets blamed, the same on every run.
    std::sort(files.begin(), files.end());
    std::vector<FigureRow> figures;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        for (FigureRow& desc : ReadFigureSheet(text.str(), file.string(), iconKnown))
            figures.push_back(std::move(desc));
    }
    CheckAcrossSheets(figures);
    CheckFirstTimeFigures(figures, folder.string());
    return figures;
}

void CheckFirstTimeFigures(const std::vector<FigureRow>& figures, const std::string& folder) {
    for (const char* id : FIRST_TIME_IDS)
        if (std::none_of(figures.begin(), figures.end(), [&](const FigureRow& s) { return s.id == id; }))
            Fail(folder, 0, std::string("no sheet holds the figure ") + id + ", one of a new player's first figures");
}

// Compares each figure with those before it, so the later row is blamed and the message points to
// the earlier one. The maps hold pointers into `figures`, which must not change during the pass.
void CheckAcrossSheets(const std::vector<FigureRow>& figures) {
    std::map<std::string, const FigureRow*> ids;
    std::map<std::string, std::vector<const FigureRow*>> bodies;
    std::map<std::string, const FigureRow*> names;
    for (const FigureRow& desc : figures) {
        // Two figures of one name could not be told apart in the book.
        if (const auto [other, fresh] = names.emplace(desc.name, &desc); !fresh)
            Fail(desc.file, desc.line,
                 "the name " + desc.name + " is already used at " + other->second->file + ":" +
                     std::to_string(other->second->line));
        // emplace leaves an existing entry alone, so on a clash `first` still leads to the earlier
        // figure.
        const auto [first, fresh] = ids.emplace(desc.id, &desc);
        if (!fresh)
            Fail(desc.file, desc.line,
                 "id " + desc.id + " is already used at " + first->second->file + ":" +
                     std::to_string(first->second->line));
        auto& users = bodies[desc.icon];
        // Every earlier user of the icon is compared, not just the last: after hues 0 and 40, a
        // hue of 350 fails against 0.
        for (const FigureRow* other : users)
            if (HueApart(other->hue, desc.hue) < MIN_HUE_APART)
                Fail(desc.file, desc.line,
                     "icon " + desc.icon + " in nearly the same colourway as " + other->id +
                         " (turn the hue by 20 degrees or more)");
        users.push_back(&desc);
        // The current figure is already counted, so the third user passes and the fourth fails.
        if (static_cast<int>(users.size()) > MAX_FIGURES_PER_BODY)
            Fail(desc.file, desc.line, "icon " + desc.icon + " already serves three figures");
    }
}

std::string CatalogueText(const std::vector<FigureRow>& figures) {
    std::string text;
    // The doll is empty for figures that are not exclusives, so their lines end in a comma; the
    // sixth column is still there.
    for (const FigureRow& desc : figures)
        text += desc.name + "," + desc.id + "," + desc.team + "," + desc.rarity + "," + std::to_string(desc.season) +
                "," + desc.doll + "\n";
    return text;
}

}  // namespace bake
