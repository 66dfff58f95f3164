/*
 * Writes small tune and effect sheets into a temporary folder and checks that a row without a
 * usable sound stops the bake.
 */
#include "sound_sheet.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "bake_error.hpp"

namespace {

namespace fs = std::filesystem;

TEST(SoundSheet, MissingSoundStopsWithFileAndLine) {
    // The process id keeps test processes running at once apart.
    const fs::path folder = fs::temp_directory_path() / ("bake-sounds-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "town.abc") << "X:1\nK:C\nC4|]\n";
    const fs::path sheet = folder / "tunes.tsv";
    std::ofstream(sheet) << "name\tabc\tbars\tloop\ntown\ttown.abc\t16\tyes\nstreet\tstreet.abc\t16\tyes\n";
    try {
        bake::ReadTuneSheet(sheet);
        ADD_FAILURE() << "a missing tune was accepted";
    } catch (const bake::BakeError& e) {
        EXPECT_EQ(std::string(e.what()), sheet.string() + ":3: missing sound " + (folder / "street.abc").string());
    }
    // A dash in both columns leaves the effect no source.
    std::ofstream(folder / "effects.tsv") << "name\tabc\tsox\ntap\t-\t-\n";
    EXPECT_THROW(bake::ReadEffectSheet(folder / "effects.tsv"), bake::BakeError);
    fs::remove_all(folder);
}

}  // namespace
