/*
 * Runs the whole bake on a small content folder in the temporary directory and checks the files it
 * writes and the errors it prints. Each test starts from the sheets SetUp writes, adds or replaces
 * rows, calls Run, and reads the results under `assets` through Text and Time. Good content must
 * give 0 and bad content 1, with a message naming the sheet and the line. Several tests bake more
 * than once in the same folder, so what an earlier run left there is part of what the next one is
 * tested on.
 */
#include "baker.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A whole bake of a tiny content folder: four figures, one interface picture, no sounds.
class Bake : public ::testing::Test {
protected:
    // The process id keeps test programs running side by side apart, and the first remove clears
    // what an earlier process with the same id may have left.
    void SetUp() override {
        root = fs::temp_directory_path() / ("bake-run-" + std::to_string(::getpid()));
        fs::remove_all(root);
        for (const char* folder : {"figures", "interface", "svg", "tunes", "sfx"})
            fs::create_directories(root / "content" / folder);
        Sheet("1-023\tTwirlabel\tcupcake\t0\tCommon\n2-074\tLoafy Lou\tbread\t0\tRare\n");
        // The catalogue must always hold a new player's four first figures; two of them live here.
        std::ofstream(root / "content/figures/first.tsv")
            << "@team\tToy Box\nid\tname\ticon\trarity\n2-072\tTeddy\tteddy-bear\tCommon\n2-073\tKitey\tkite\tCommon\n";
        std::ofstream(root / "content/interface/pictures.tsv")
            << "name\ticon\tdrawing\thue\tsize\nhouse\thouse\t-\t0\t64\n";
        // The two sound tables hold a header and no rows, so they are there to be read but ask for
        // nothing.
        std::ofstream(root / "content/tunes/tunes.tsv") << "name\tabc\tbars\tloop\n";
        std::ofstream(root / "content/sfx/effects.tsv") << "name\tabc\tsox\n";
    }
    void TearDown() override { fs::remove_all(root); }

    void Sheet(const std::string& rows) {
        std::ofstream(root / "content/figures/bakery.tsv") << "@team\tBakery Bunch\nid\tname\ticon\thue\trarity\n"
                                                           << rows;
    }
    int Run() { return bake::Bake({root / "content", KNICKETS_BAKE_PACKAGES, root / "assets", 2, true}); }
    // Throws if the file is missing, which fails the test that asked.
    fs::file_time_type Time(const std::string& file) { return fs::last_write_time(root / "assets" / file); }
    // A file that is missing reads as an empty string, so a search in it finds nothing. PNG files
    // are read through here too, zero bytes and all.
    std::string Text(const std::string& file) {
        std::ifstream in(root / "assets" / file);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path root;
};

TEST_F(Bake, WritesPicturesCatalogueAndAtlasesThenRedoesOnlyWhatChanged) {
    ASSERT_EQ(Run(), 0);
    for (const char* file :
         {"Knickets/Discovered/1-023.png", "Knickets/Discovered/128/2-074.png", "Knickets/Undiscovered/2-074.png",
          "Interface/house.png", "Atlases/Figures.png", "Atlases/Interface.json"})
        EXPECT_TRUE(fs::exists(root / "assets" / file)) << file;
    // The whole file is compared, so the order of sheets and rows counts as well as the fields. In
    // these four rows the fifth field is the first digit of the id: 1-023 gives 1.
    EXPECT_EQ(Text("CSVKnickets"),
              "Twirlabel,1-023,Bakery Bunch,Common,1,\nLoafy Lou,2-074,Bakery Bunch,Rare,2,\n"
              "Teddy,2-072,Toy Box,Common,2,\nKitey,2-073,Toy Box,Common,2,\n");
    const std::string atlas = Text("Atlases/Figures.json");
    EXPECT_NE(atlas.find("\"page\": \"Figures.png\""), std::string::npos) << atlas;
    EXPECT_NE(atlas.find("\"name\": \"2-074\""), std::string::npos) << atlas;

    // The times are taken before the second bake, to tell a file left alone from one written
    // again.
    const auto cupcake = Time("Knickets/Discovered/1-023.png");
    const auto bread = Time("Knickets/Discovered/2-074.png");
    const auto house = Time("Interface/house.png");
    // Only the hue of 2-074 changes, from 0 to 120. The other row sits in the same edited sheet,
    // so its picture stays untouched only if change is judged by row and not by file.
    Sheet("1-023\tTwirlabel\tcupcake\t0\tCommon\n2-074\tLoafy Lou\tbread\t120\tRare\n");  // a new colourway
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Time("Knickets/Discovered/1-023.png"), cupcake);
    EXPECT_EQ(Time("Interface/house.png"), house);
    EXPECT_NE(Time("Knickets/Discovered/2-074.png"), bread);

    // Nothing changed: nothing is touched. A lost picture is made again though its sheet is the same.
    const auto atlasTime = Time("Atlases/Figures.json");
    // The atlas gathers many pictures, so its unchanged time shows that this run did not rebuild
    // it either.
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Time("Atlases/Figures.json"), atlasTime);
    fs::remove(root / "assets/Knickets/Undiscovered/1-023.png");
    ASSERT_EQ(Run(), 0);
    EXPECT_TRUE(fs::exists(root / "assets/Knickets/Undiscovered/1-023.png"));
}

TEST_F(Bake, UnknownIconStopsTheBakeWithFileAndLine) {
    Sheet("1-023\tTwirlabel\tcupcake\t0\tCommon\n1-002\tMuffy\tblueberry-muffin\t0\tCommon\n");
    // GoogleTest allows one stderr capture at a time, so each is collected before the next begins.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run(), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find((root / "content/figures/bakery.tsv").string() + ":4: unknown icon \"blueberry-muffin\""),
              std::string::npos)
        << said;
    // The row before the bad one is good, and still it may not be baked.
    EXPECT_FALSE(fs::exists(root / "assets/Knickets/Discovered/1-023.png"));  // nothing is baked from a bad sheet
}

TEST_F(Bake, GoodsAreWrittenAloneAndAllListedInTheirAtlas) {
    // SetUp makes no goods folder; the other tests bake without one.
    fs::create_directories(root / "content/goods");
    std::ofstream(root / "content/goods/goods.tsv") << "name\ticon\thue\tshop\tkind\n"
                                                       "shop-topper\tcupcake\t-\tCakeDrop\ttopper\n"
                                                       "slice\tshortcake\t-\tCakeDrop\tgood\n"
                                                       "blue-slice\tshortcake\t200\tCakeDrop\tgood\n";
    ASSERT_EQ(Run(), 0);
    const std::string atlas = Text("Atlases/Goods.json");
    // "slice" and "blue-slice" share an icon and differ in hue, so each must be kept under its own
    // name and not under its icon's.
    for (const char* name : {"shop-topper", "slice", "blue-slice"}) {
        EXPECT_NE(atlas.find(std::string("\"name\": \"") + name + "\""), std::string::npos) << name << atlas;
        EXPECT_TRUE(fs::exists(root / "assets/Goods" / (std::string(name) + ".png"))) << name;
    }
    // A topper is the big picture on a roof; the goods sit small in the window.
    EXPECT_GT(fs::file_size(root / "assets/Goods/shop-topper.png"), fs::file_size(root / "assets/Goods/slice.png"));

    std::ofstream(root / "content/goods/goods.tsv", std::ios::app) << "tart\tjam-tart\t-\tCakeDrop\tgood\n";
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run(), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find((root / "content/goods/goods.tsv").string() + ":5: unknown icon \"jam-tart\""),
              std::string::npos)
        << said;
}

TEST_F(Bake, DollsActUnderTheirNamesAndAMissingDrawingStopsTheBake) {
    fs::create_directories(root / "content/dolls");
    std::ofstream(root / "content/svg/doll.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\"><circle cx=\"16\" cy=\"12\" r=\"8\" "
           "fill=\"#ffe1cf\"/><path d=\"M11 19 L21 19 L25 30 L7 30 Z\" fill=\"#ff6fae\"/></svg>";
    // The mouth column is filled here, and the rig must then hold a plain and a blinking face.
    std::ofstream(root / "content/dolls/dolls.tsv") << "name\tdrawing\tmouth\nPoppet\tdoll.svg\tgrin\n";
    ASSERT_EQ(Run(), 0);
    for (const char* part : {"body.png", "face.png", "face-blink.png", "arm.png", "foot.png", "rig.json"})
        EXPECT_TRUE(fs::exists(root / "assets/Knickets/Rig/Poppet" / part)) << part;
    EXPECT_TRUE(fs::exists(root / "assets/Knickets/Discovered/Poppet.png"));
    EXPECT_NE(Text("Knickets/Rig/Poppet/rig.json").find("\"leftShoulder\""), std::string::npos);
    // Body and faces are cut to where they show, on the 16-pixel grid, and each picture is its box's size.
    const std::string rig = Text("Knickets/Rig/Poppet/rig.json");
    // Both faces are checked against one box, so they have the same size and can take each other's
    // place.
    for (const auto& [box, pictures] : {std::pair<std::string, std::vector<std::string>>{"bodyBox", {"body.png"}},
                                        {"faceBox", {"face.png", "face-blink.png"}}}) {
        SCOPED_TRACE(box);
        const size_t at = rig.find("\"" + box + "\":[");
        ASSERT_NE(at, std::string::npos) << rig;
        int x = 0, y = 0, w = 0, h = 0;
        // The four extra characters are the two quotes, the colon and the bracket: "bodyBox" has 7
        // letters, so its numbers start 11 past the match. A result of 4 means that all of them
        // were read.
        ASSERT_EQ(std::sscanf(rig.c_str() + at + box.size() + 4, "%d,%d,%d,%d", &x, &y, &w, &h), 4);
        for (const int v : {x, y, w, h}) EXPECT_EQ(v % 16, 0) << v;
        EXPECT_GT(w, 0);
        EXPECT_GT(h, 0);
        EXPECT_LE(x + w, 512);
        EXPECT_LE(y + h, 512);
        // An uncut box of 0,0,512,512 would pass every check above and fails only here.
        EXPECT_LT(w * h, 512 * 512);  // a doll leaves most of its frame clear
        for (const std::string& picture : pictures) {
            // A PNG says its width and height, big-endian, 16 bytes in.
            const std::string png = Text("Knickets/Rig/Poppet/" + picture);
            // The last read below ends at byte 23, so a shorter file must stop the test first.
            ASSERT_GT(png.size(), 24u);
            // Plain char may be signed, so each byte is made unsigned before it is shifted;
            // otherwise one of 128 or more would spread its sign over the higher bits. Bytes 0, 0,
            // 1, 64 give 256 + 64 = 320.
            const auto word = [&](size_t i) {
                return (static_cast<uint8_t>(png[i]) << 24) | (static_cast<uint8_t>(png[i + 1]) << 16) |
                       (static_cast<uint8_t>(png[i + 2]) << 8) | static_cast<uint8_t>(png[i + 3]);
            };
            EXPECT_EQ(word(16), w) << picture;
            EXPECT_EQ(word(20), h) << picture;
        }
    }
    EXPECT_EQ(Text("CSVKnickets").find("Poppet"), std::string::npos);  // a doll is no figure of the catalogue

    std::ofstream(root / "content/dolls/dolls.tsv", std::ios::app) << "Trinket\tdoll-trinket.svg\t-\n";
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run(), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find((root / "content/dolls/dolls.tsv").string() + ":3: drawing "), std::string::npos) << said;
}

TEST_F(Bake, TermsGetTheirTableWithTheCatalogueAndAnUndrawableOneOrAnUnnamedTeamStopsTheBake) {
    // The game's three families, cut down to what the test needs: Latin, kana, a few Chinese characters.
    for (const auto& [family, ranges] : std::vector<std::pair<std::string, std::string>>{
             {"Fredoka", "U+0000-00FF"}, {"MPlusRounded", "U+3040-30FF"}, {"ZcoolKuaiLe", "U+4E00-9FFF"}}) {
        // The fonts lie in the output folder, not in the content. Only ranges.json is written, and
        // the bake below passes without the font file it names.
        fs::create_directories(root / "assets/Fonts" / family);
        std::ofstream(root / "assets/Fonts" / family / "ranges.json") << "{\"a.woff\": \"" << ranges << "\"}";
    }
    fs::create_directories(root / "content/terms");
    const std::string header = "key\tEnglish\tSpanish\tJapanese\tChinese\n";
    std::ofstream(root / "content/terms/pause.tsv") << header << "PausePanel/Resume\tGo on\tSigue\tつづける\t继续\n";
    // The teams' names are a sheet of their own; one that lacks a team of the catalogue stops the bake.
    std::ofstream(root / "content/terms/teams.tsv")
        << header << "Team/Bakery Bunch\tBakery Bunch\tPandilla\tパン\t面包\n";
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find((root / "content/figures/first.tsv").string() +
                                                          ":3: the team 'Toy Box' has no name in the game's "
                                                          "languages: add the term 'Team/Toy Box' to " +
                                                          (root / "content/terms/teams.tsv").string()),
              std::string::npos);
    std::ofstream(root / "content/terms/teams.tsv", std::ios::app)
        << "Team/Toy Box\tToy Box\tJuguetes\tおもちゃ\t玩具\n";
    // The added line is all that was lacking, so the same folder now bakes.
    ASSERT_EQ(Run(), 0);
    const std::string table = Text("Terms/terms.tsv");
    EXPECT_EQ(table.substr(0, table.find('\n')), "languages\tEnglish\tSpanish\tJapanese\tChinese");
    // The line breaks at both ends make each a match of a whole line. Loafy Lou is in no term
    // sheet: the name comes from the figures and is repeated for each language.
    for (const char* line : {"\nPausePanel/Resume\tGo on\tSigue\tつづける\t继续\n",
                             "\nMyCollectionsKnickets/2-074\tLoafy Lou\tLoafy Lou\tLoafy Lou\tLoafy Lou\n",
                             "\nTeam/Toy Box\tToy Box\tJuguetes\tおもちゃ\t玩具\n"})
        EXPECT_NE(table.find(line), std::string::npos) << line;

    // Hangul is in none of the families.
    std::ofstream(root / "content/terms/pause.tsv", std::ios::app) << "PausePanel/Quit\tBye\tAdiós\tバイバイ\t안녕\n";
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run(), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find((root / "content/terms/pause.tsv").string() +
                        ":3: the Chinese text has U+C548, which the game's fonts cannot draw"),
              std::string::npos)
        << said;
}

}  // namespace
