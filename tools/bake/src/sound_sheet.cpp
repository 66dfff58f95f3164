/*
 * Reads the tune and effect sheets into one common row type, so that a single renderer can serve
 * both. Each reader starts a row with the shared name checks, then adds its own columns. The first
 * fault stops the reading and is reported against its row.
 */
#include "sound_sheet.hpp"

#include <set>

#include "sheet.hpp"

namespace bake {

namespace {
// The set belongs to the calling reader, so a name must be unique within one sheet but may appear
// in both.
SoundRow Common(const Sheet& sheet, const SheetRow& row, std::set<std::string>& names) {
    SoundRow s;
    s.file = sheet.File();
    s.line = row.Line();
    s.name = row["name"];
    if (s.name.empty()) row.Fail("name is empty");
    // The name becomes part of file names, so separators and dots are kept out.
    if (s.name.find_first_of("/\\. ") != std::string::npos) row.Fail("a sound's name is one plain word");
    if (!names.insert(s.name).second) row.Fail("the name " + s.name + " is used twice");
    return s;
}

// The cell is taken relative to the sheet's own folder, not the working directory.
std::filesystem::path Source(const Sheet& sheet, const SheetRow& row, const std::string& cell) {
    const std::filesystem::path source = std::filesystem::path(sheet.File()).parent_path() / cell;
    if (!std::filesystem::exists(source)) row.Fail("missing sound " + source.string());
    return source;
}
}  // namespace

std::vector<SoundRow> ReadTuneSheet(const std::filesystem::path& file) {
    const Sheet sheet = Sheet::Read(file, {"name", "abc", "bars", "loop"});
    std::vector<SoundRow> tunes;
    std::set<std::string> names;
    for (const SheetRow& row : sheet.Rows()) {
        SoundRow s = Common(sheet, row, names);
        s.source = Source(sheet, row, row["abc"]);
        try {
            // A number is required even for a tune that does not loop, as an empty cell also
            // throws here.
            s.bars = std::stoi(row["bars"]);
        } catch (const std::exception&) {
            row.Fail("bars \"" + row["bars"] + "\" is not a number");
        }
        if (row["loop"] != "yes" && row["loop"] != "no") row.Fail("loop is \"yes\" or \"no\"");
        s.loop = row["loop"] == "yes";
        if (s.loop && s.bars < 1) row.Fail("a loop needs its length in bars");
        tunes.push_back(std::move(s));
    }
    return tunes;
}

std::vector<SoundRow> ReadEffectSheet(const std::filesystem::path& file) {
    const Sheet sheet = Sheet::Read(file, {"name", "abc", "sox"});
    std::vector<SoundRow> effects;
    std::set<std::string> names;
    for (const SheetRow& row : sheet.Rows()) {
        SoundRow s = Common(sheet, row, names);
        // Equal emptiness means both cells are filled or both are blank, and either is refused. A
        // "-" counts as blank.
        if (row["abc"].empty() == row["sox"].empty()) row.Fail("give either an ABC phrase or a sox recipe");
        if (!row["abc"].empty()) s.source = Source(sheet, row, row["abc"]);
        s.recipe = row["sox"];
        effects.push_back(std::move(s));
    }
    return effects;
}

}  // namespace bake
