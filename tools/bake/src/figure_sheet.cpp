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
constexpr int MAX_FIGURES_PER_BODY = 3;
// A new player's very first figure is one of these; the game looks them up by id.
constexpr const char* FIRST_TIME_IDS[] = {"2-074", "2-073", "2-072", "1-023"};
constexpr float MIN_HUE_APART = 20;  // degrees: closer colourways of one body look alike

float HueApart(float a, float b) {
    const float d = std::fmod(std::abs(a - b), 360.f);
    return std::min(d, 360 - d);
}

bool ValidId(const std::string& id) {
    return id.size() == 5 && std::isdigit(static_cast<unsigned char>(id[0])) && id[1] == '-' &&
           std::all_of(id.begin() + 2, id.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

float Number(const SheetRow& row, const std::string& column, const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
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

FigureSpec ReadRow(const SheetRow& row, const std::string& team, const IconKnown& iconKnown) {
    FigureSpec spec;
    spec.line = row.Line();
    spec.id = row["id"];
    if (!ValidId(spec.id)) row.Fail("id \"" + spec.id + "\" is not a season digit, \"-\" and three digits");
    spec.season = spec.id[0] - '0';
    spec.name = row["name"];
    PlainText(row, "name", spec.name);
    spec.team = team;
    spec.icon = row["icon"];
    if (spec.icon.empty()) row.Fail("icon is empty");
    if (!iconKnown(spec.icon)) row.Fail("unknown icon \"" + spec.icon + "\"");
    if (!row["hue"].empty()) spec.hue = Number(row, "hue", row["hue"]);
    spec.rarity = row["rarity"];
    OneOf(row, "rarity", spec.rarity, RarityNames());
    spec.doll = row["doll"];
    const bool exclusive = spec.rarity == "Glimmie Exclusive";
    if (exclusive != (team == DOLL_TEAM))
        row.Fail("a doll's exclusive has rarity \"Glimmie Exclusive\" and sits in the sheet of team \"" + DOLL_TEAM +
                 "\"");
    if (exclusive == spec.doll.empty())
        row.Fail(exclusive ? "a doll's exclusive names its doll" : "only a doll's exclusive names a doll");
    if (!spec.doll.empty()) PlainText(row, "doll", spec.doll);
    if (const std::string& face = row["face"]; !face.empty()) {
        const size_t comma = face.find(',');
        if (comma == std::string::npos) row.Fail("face \"" + face + "\" is not \"x,y\"");
        spec.faceX = Number(row, "face", face.substr(0, comma));
        spec.faceY = Number(row, "face", face.substr(comma + 1));
    }
    if (!row["mouth"].empty()) spec.mouth = row["mouth"];
    OneOf(row, "mouth", spec.mouth, MouthNames());
    if (!row["eyes"].empty()) spec.eyes = row["eyes"];
    OneOf(row, "eyes", spec.eyes, EyeNames());
    if (!row["iris"].empty()) spec.iris = row["iris"];
    OneOf(row, "iris", spec.iris, IrisNames());
    const std::string& actor = row["actor"];
    if (!actor.empty() && actor != "yes" && actor != "no") row.Fail("actor is \"yes\", \"no\" or empty");
    spec.actor = actor == "yes";
    return spec;
}
}  // namespace

const std::vector<std::string>& RarityNames() {
    static const std::vector<std::string> names = {
        "Common", "Rare", "Ultra Rare", "Limited Edition", "Special Edition", "Glimmie Exclusive"};
    return names;
}

std::vector<FigureSpec> ReadFigureSheet(const std::string& text, const std::string& fileName,
                                        const IconKnown& iconKnown) {
    const Sheet sheet = Sheet::Parse(text, fileName, {"id", "name", "icon", "rarity"});
    const std::string team = sheet.Setting("team");
    if (team.empty()) Fail(fileName, 0, "names no team (a line \"@team<TAB>name\")");
    if (team.find(',') != std::string::npos) Fail(fileName, 0, "a team name must not hold a comma");
    std::vector<FigureSpec> figures;
    for (const SheetRow& row : sheet.Rows()) {
        figures.push_back(ReadRow(row, team, iconKnown));
        figures.back().file = fileName;
    }
    return figures;
}

std::vector<FigureSpec> ReadFigureSheets(const std::filesystem::path& folder, const IconKnown& iconKnown) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".tsv") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<FigureSpec> figures;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        for (FigureSpec& spec : ReadFigureSheet(text.str(), file.string(), iconKnown))
            figures.push_back(std::move(spec));
    }
    CheckAcrossSheets(figures);
    CheckFirstTimeFigures(figures, folder.string());
    return figures;
}

void CheckFirstTimeFigures(const std::vector<FigureSpec>& figures, const std::string& folder) {
    for (const char* id : FIRST_TIME_IDS)
        if (std::none_of(figures.begin(), figures.end(), [&](const FigureSpec& s) { return s.id == id; }))
            Fail(folder, 0, std::string("no sheet holds the figure ") + id + ", one of a new player's first figures");
}

void CheckAcrossSheets(const std::vector<FigureSpec>& figures) {
    std::map<std::string, const FigureSpec*> ids;
    std::map<std::string, std::vector<const FigureSpec*>> bodies;
    std::map<std::string, const FigureSpec*> names;
    for (const FigureSpec& spec : figures) {
        // Two figures of one name could not be told apart in the book.
        if (const auto [other, fresh] = names.emplace(spec.name, &spec); !fresh)
            Fail(spec.file, spec.line,
                 "the name " + spec.name + " is already used at " + other->second->file + ":" +
                     std::to_string(other->second->line));
        const auto [first, fresh] = ids.emplace(spec.id, &spec);
        if (!fresh)
            Fail(spec.file, spec.line,
                 "id " + spec.id + " is already used at " + first->second->file + ":" +
                     std::to_string(first->second->line));
        auto& users = bodies[spec.icon];
        for (const FigureSpec* other : users)
            if (HueApart(other->hue, spec.hue) < MIN_HUE_APART)
                Fail(spec.file, spec.line,
                     "icon " + spec.icon + " in nearly the same colourway as " + other->id +
                         " (turn the hue by 20 degrees or more)");
        users.push_back(&spec);
        if (static_cast<int>(users.size()) > MAX_FIGURES_PER_BODY)
            Fail(spec.file, spec.line, "icon " + spec.icon + " already serves three figures");
    }
}

std::string CatalogueText(const std::vector<FigureSpec>& figures) {
    std::string text;
    for (const FigureSpec& spec : figures)
        text += spec.name + "," + spec.id + "," + spec.team + "," + spec.rarity + "," + std::to_string(spec.season) +
                "," + spec.doll + "\n";
    return text;
}

}  // namespace bake
