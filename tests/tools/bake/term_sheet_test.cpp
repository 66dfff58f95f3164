/*
 * Checks the path of the game's texts from sheet rows to generated C++ accessors. Sheets are read
 * against a small set of fonts so that undrawable texts show up, keys become class and function
 * names, and the checks across sheets look for repeated keys and for teams and team terms that do
 * not match. Rows carry their file and line along, which is how a fault found late can still point
 * at its source.
 */
#include "term_sheet.hpp"

#include <gtest/gtest.h>

#include "bake_error.hpp"
#include "font_coverage.hpp"
#include "term_accessors.hpp"

namespace {

using bake::BakeError;

// Latin for the main family, hiragana only for the Japanese one: enough to tell a drawable text from one that is not.
bake::FontCoverage SmallFonts() {
    bake::FontCoverage fonts;
    fonts.AddFamily("Fredoka", "U+0000-00FF,U+2026");
    fonts.AddFamily("MPlusRounded", "U+3040-309F");
    fonts.AddFamily("ZcoolKuaiLe", "U+4E00-9FFF");
    return fonts;
}

const std::string HEADER = "# a comment\nkey\tEnglish\tSpanish\tJapanese\tChinese\n";

// An empty result means the sheet was accepted. The fonts are passed by pointer and must outlive
// the call.
std::string FaultOf(const std::string& rows) {
    const bake::FontCoverage fonts = SmallFonts();
    try {
        bake::ReadTermSheet(HEADER + rows, "pause.tsv", &fonts);
    } catch (const BakeError& e) {
        return e.what();
    }
    return "";
}

TEST(TermAccessors, NamesFollowTheKeyRule) {
    struct Case {
        std::string key, owner, name;
    };
    // Longer than the 50 characters a name may have, so the cut shows.
    const std::string longPart(60, 'a');
    // The last part of the key is the name and the parts before it, joined by underscores, are the
    // owner; a key of one part has an empty owner. Characters that C++ does not allow in a name
    // become underscores, and a leading digit gets one in front. That added underscore counts
    // towards the 50: "_9" leaves room for 48 letters.
    for (const Case& c : std::vector<Case>{
             {"General/PurchaseUpdater/PleaseWait", "General_PurchaseUpdater", "PleaseWait"},
             {"IAPPanel/2KnicketsDescription", "IAPPanel", "_2KnicketsDescription"},
             {"IAPPanel/10KnicketsDescription", "IAPPanel", "_10KnicketsDescription"},
             {"MyCollectionsKnickets/0-020", "MyCollectionsKnickets", "_0_020"},
             {"Objectives/Bowling/Bowling_Pin/Cumulative/Plural/Short",
              "Objectives_Bowling_Bowling_Pin_Cumulative_Plural", "Short"},
             {"CafeItemStorePanel/Select an item to change", "CafeItemStorePanel", "Select_an_item_to_change"},
             {"Team/Bakery Bunch", "Team", "Bakery_Bunch"},
             {"DailyQuestPushNotificationTitle", "", "DailyQuestPushNotificationTitle"},
             {"Store/" + longPart, "Store", std::string(50, 'a')},
             {"Store/9" + longPart, "Store", "_9" + std::string(48, 'a')},
         }) {
        EXPECT_EQ(bake::AccessorClassOf(c.key), c.owner) << c.key;
        EXPECT_EQ(bake::AccessorNameOf(c.key), c.name) << c.key;
    }
}

TEST(TermAccessors, GeneratedCodeReadsEachFullKeyAndRefusesTwoKeysForOneName) {
    const std::string longKey = "Store/" + std::string(60, 'b');
    const auto sources = bake::GenerateAccessors({{"Pause/Resume", {"a", "b", "c", "d"}, "p.tsv", 3},
                                                  {longKey, {"a", "b", "c", "d"}, "p.tsv", 4},
                                                  {"GiftPushNotificationBody1", {"a", "b", "c", "d"}, "p.tsv", 5}});
    // A key with a category gives a function inside a nested struct, which explains the deeper
    // indent here; the key without one sits a level higher.
    EXPECT_NE(sources.header.find("struct Pause {\n        static std::optional<std::string> Resume();"),
              std::string::npos)
        << sources.header;
    EXPECT_NE(sources.header.find("    static std::optional<std::string> GiftPushNotificationBody1();"),
              std::string::npos);
    // The name is cut, the key is not.
    EXPECT_NE(sources.source.find("ScriptLocalization::Store::" + std::string(50, 'b') +
                                  "() { return Localization::Get(\"" + longKey + "\"); }"),
              std::string::npos)
        << sources.source;

    try {
        // A space and a hyphen both become an underscore, so both keys would give Play_again. The
        // later row is blamed and the earlier one named beside it.
        bake::GenerateAccessors({{"Pause/Play again", {"a", "b", "c", "d"}, "p.tsv", 3},
                                 {"Pause/Play-again", {"a", "b", "c", "d"}, "q.tsv", 7}});
        // Unlike ADD_FAILURE, this leaves the test at once.
        FAIL() << "two keys made one accessor";
    } catch (const BakeError& e) {
        EXPECT_STREQ(e.what(), "q.tsv:7: 'Pause/Play-again' gives the same accessor as 'Pause/Play again' (p.tsv:3)");
    }
}

TEST(TermSheet, ReadsRowsAndKeepsDeliberatelyEmptyTexts) {
    const bake::FontCoverage fonts = SmallFonts();
    const auto terms = bake::ReadTermSheet(HEADER +
                                               "PausePanel/Title\tPaused\tPausa\tとまってる\t暂停\n"
                                               "PausePanel/Blank\t---\t---\t---\t---\n",
                                           "pause.tsv", &fonts);
    ASSERT_EQ(terms.size(), 2u);
    EXPECT_EQ(terms[0].key, "PausePanel/Title");
    // Texts keep the column order of the sheet: English 0, Spanish 1, Japanese 2, Chinese 3.
    EXPECT_EQ(terms[0].text[2], "とまってる");
    EXPECT_EQ(terms[0].line, 3);
    // The three dashes stay in the row as written; reading does not turn them into an empty text.
    EXPECT_EQ(terms[1].text[3], "---");
}

TEST(TermSheet, StopsAtTheRowThatIsWrong) {
    struct Case {
        std::string rows, fault;
    };
    for (const Case& c : std::vector<Case>{
             {"A/Ok\tHi\tHola\tやあ\t你好\nA/Gap\tHi\tHola\t-\t你好\n",
              "pause.tsv:4: no Japanese text (write --- for a text left empty on purpose)"},
             {"A/Short\tHi\tHola\tやあ\n", "pause.tsv:3: no Chinese text (write --- for a text left empty on purpose)"},
             // Katakana is outside the small Japanese family above.
             {"A/Ok\tHi\tHola\tやあ\t你好\nA/Name\tBo\tBo\tボ\t波\n",
              "pause.tsv:4: the Japanese text has U+30DC, which the game's fonts cannot draw"},
             {"A/Emoji\tHi \xF0\x9F\x98\x80\tHola\tやあ\t你好\n",
              "pause.tsv:3: the English text has U+1F600, which the game's fonts cannot draw"},
             {"A/Bytes\tHi \xC3\tHola\tやあ\t你好\n", "pause.tsv:3: the English text is not UTF-8"},
             {"A//B\tHi\tHola\tやあ\t你好\n", "pause.tsv:3: 'A//B' has an empty part"},
             {"A/B/C/D/E/F/G\tHi\tHola\tやあ\t你好\n",
              "pause.tsv:3: 'A/B/C/D/E/F/G' is nested deeper than 5 categories"},
         })
        EXPECT_EQ(FaultOf(c.rows), c.fault) << c.rows;
}

TEST(TermSheet, CatalogueTermsAndRepeatedKeys) {
    bake::FigureRow bun{.id = "1-001", .name = "Bunbun", .team = "Bakery Bunch", .file = "f.tsv", .line = 6};
    // The copy keeps the team, file and line, so only the id and the name tell the two figures
    // apart.
    bake::FigureRow loaf = bun;
    loaf.id = "1-002";
    loaf.name = "Loafy";
    auto terms = bake::CatalogueTerms({bun, loaf});
    ASSERT_EQ(terms.size(), 2u);  // the team's name is a sheet's, not the catalogue's
    EXPECT_EQ(terms[0].key, "MyCollectionsKnickets/1-001");
    // A figure's name is not translated: even the Chinese column holds it unchanged.
    EXPECT_EQ(terms[0].text[3], "Bunbun");
    EXPECT_EQ(terms[1].key, "MyCollectionsKnickets/1-002");

    // Repeats the first figure's key from another file, so the fault must name this row and point
    // back to f.tsv:6.
    terms.push_back({"MyCollectionsKnickets/1-001", {"a", "b", "c", "d"}, "extra.tsv", 9});
    try {
        bake::CheckUniqueKeys(terms);
        FAIL() << "a repeated key went through";
    } catch (const BakeError& e) {
        EXPECT_STREQ(e.what(), "extra.tsv:9: the key 'MyCollectionsKnickets/1-001' is already at f.tsv:6");
    }
}

TEST(TermSheet, EveryTeamHasItsTermAndEveryTeamTermATeam) {
    bake::FigureRow bun{.id = "1-001", .name = "Bunbun", .team = "Bakery Bunch", .file = "bakery.tsv", .line = 6};
    bake::FigureRow teddy{.id = "2-072", .name = "Teddy", .team = "Toy Box", .file = "toys.tsv", .line = 3};
    // A team and its term are matched through the key, which is "Team/" followed by the team's
    // name exactly as the figure rows write it.
    const bake::TermRow bakery{"Team/Bakery Bunch", {"Bakery Bunch", "Pandilla", "パン", "面包"}, "teams.tsv", 5};
    const bake::TermRow toys{"Team/Toy Box", {"Toy Box", "Juguetes", "おもちゃ", "玩具"}, "teams.tsv", 6};
    const bake::TermRow other{"Pause/Resume", {"Go on", "Sigue", "つづける", "继续"}, "pause.tsv", 3};
    struct Case {
        std::vector<bake::TermRow> terms;
        std::string fault;
    };
    // A team without a term is reported at the figure's row, a term without a team at the term's
    // row. The Pause/Resume term is under no Team key and must be left alone.
    for (const Case& c : std::vector<Case>{
             {{other, bakery, toys}, ""},
             {{other, bakery},
              "toys.tsv:3: the team 'Toy Box' has no name in the game's languages: add the term 'Team/Toy Box' to "
              "terms/teams.tsv"},
             {{bakery, toys, {"Team/Toy Bax", {"Toy Bax", "a", "b", "c"}, "teams.tsv", 7}},
              "teams.tsv:7: 'Team/Toy Bax' names no team of the figure sheets (their @team lines)"},
         }) {
        std::string fault;
        try {
            // The bakery team comes twice, because many figures share a team and a repeat must not
            // be a fault.
            bake::CheckTeamTerms(c.terms, {bun, teddy, bun}, "terms/teams.tsv");
        } catch (const BakeError& e) {
            fault = e.what();
        }
        EXPECT_EQ(fault, c.fault);
    }
}

}  // namespace
