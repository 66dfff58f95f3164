/*
 * Feeds small tab-separated figure sheets to the reader as text and checks the rows, the catalogue
 * text and the exact faults that come back. Most faulty sheets go through FaultOf, which reads a
 * sheet, runs the cross-sheet check on the result and hands back the message of the BakeError that
 * stopped it. Line numbers in the expected faults depend on the header being two lines long, so a
 * change to HEADER moves them.
 */
#include "figure_sheet.hpp"

#include <gtest/gtest.h>

#include "bake_error.hpp"

namespace {

const char* HEADER = "@team\tBakery Bunch\nid\tname\ticon\thue\trarity\tdoll\tface\tmouth\n";

// The reader asks this callback about icon names, so the tests need no real icons.
bool KnownIcon(const std::string& name) {
    return name == "cupcake" || name == "bread";
}

// Gives an empty string when both steps accept the sheet. Only a BakeError is caught; another
// exception type escapes and fails the test.
std::string FaultOf(const std::string& rows, const std::string& header = HEADER) {
    try {
        bake::CheckAcrossSheets(bake::ReadFigureSheet(header + rows, "content/figures/bakery.tsv", KnownIcon));
    } catch (const bake::BakeError& e) {
        return e.what();
    }
    return "";
}

TEST(FigureSheet, GoodRowsBecomeCatalogueLines) {
    const auto figures = bake::ReadFigureSheet(std::string(HEADER) +
                                                   "# a comment\n"
                                                   "1-001\tTwirlabel\tcupcake\t0\tCommon\t-\t10,-20\tgrin\n"
                                                   "\n"
                                                   "2-074\tLoafy Lou\tbread\t\tRare\n",
                                               "bakery.tsv", KnownIcon);
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(figures[0].faceX, 10);
    EXPECT_EQ(figures[0].faceY, -20);
    EXPECT_EQ(figures[0].mouth, "grin");
    // Comments and blank lines still count: two header lines, the comment on 3, the first row on
    // 4, the blank on 5, so Loafy Lou is on 6.
    EXPECT_EQ(figures[1].line, 6);
    // The second row ends after its rarity and leaves its hue empty; the cells it lacks fall back
    // to defaults.
    EXPECT_EQ(figures[1].mouth, "smile");
    EXPECT_EQ(bake::CatalogueText(figures),
              "Twirlabel,1-001,Bakery Bunch,Common,1,\nLoafy Lou,2-074,Bakery Bunch,Rare,2,\n");
}

TEST(FigureSheet, BadRowStopsWithFileAndLine) {
    const std::string file = "content/figures/bakery.tsv:";
    struct Case {
        std::string rows;
        std::string fault;
    };
    // A fault inside one row names that row, while a clash between two rows names the later one.
    // Hues 0 and 350 count as nearly the same because hue runs round a circle: they are 10 apart,
    // not 340. The last case has 9 cells under a header of 8 columns.
    const Case cases[] = {
        {"1-001\tTwirlabel\tcupcake\t0\tCommon\n1-02\tLoafy\tbread\t0\tCommon\n", file + "4: id \"1-02\""},
        {"1-001\tTwirl, Label\tcupcake\t0\tCommon\n", file + "3: name must not hold a comma"},
        {"1-001\tTwirlabel\tcupcake\t0\tVery Rare\n", file + "3: rarity \"Very Rare\" is not one of"},
        {"1-001\tTwirlabel\tcupcake\tpink\tCommon\n", file + "3: hue \"pink\" is not a number"},
        {"1-001\tTwirlabel\tcupcake\t0\tCommon\t-\t-\tfrown\n", file + "3: mouth \"frown\""},
        {"1-001\tTwirlabel\tcupcake\t0\tCommon\tPosy\n", file + "3: only a doll's exclusive names a doll"},
        {"1-001\tTwirlabel\tcupcake\t0\tGlimmie Exclusive\tPosy\n", file + "3: a doll's exclusive has rarity"},
        {"1-001\tA\tcupcake\t0\tCommon\n1-001\tB\tcupcake\t90\tCommon\n", file + "4: id 1-001 is already used at"},
        {"1-001\tA\tcupcake\t0\tCommon\n1-002\tB\tcupcake\t350\tCommon\n", file + "4: icon cupcake in nearly"},
        {"1-001\tA\tcupcake\t0\tCommon\n1-002\tA\tbread\t0\tCommon\n", file + "4: the name A is already used at"},
        {"1-001\tA\tcupcake\t0\tCommon\t-\t-\tsmile\textra\n", file + "3: the row has 9 cells"},
    };
    for (const Case& c : cases) {
        const std::string fault = FaultOf(c.rows);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and the rest of the message may change freely.
        EXPECT_EQ(fault.rfind(c.fault, 0), 0u) << "got: " << fault;
    }
}

TEST(FigureSheet, UnknownIconIsReportedByName) {
    EXPECT_EQ(FaultOf("1-001\tTwirlabel\tcupcake\t0\tCommon\n1-002\tMuffy\tmuffin\t0\tCommon\n"),
              "content/figures/bakery.tsv:4: unknown icon \"muffin\"");
}

TEST(FigureSheet, BodyServesAtMostThreeFigures) {
    const std::string rows =
        "1-001\tA\tcupcake\t0\tCommon\n1-002\tB\tcupcake\t90\tCommon\n"
        "1-003\tC\tcupcake\t180\tCommon\n1-004\tD\tcupcake\t270\tCommon\n";
    EXPECT_EQ(FaultOf(rows), "content/figures/bakery.tsv:6: icon cupcake already serves three figures");
}

TEST(FigureSheet, CatalogueWithoutTheFirstTimeFiguresStops) {
    auto figures = bake::ReadFigureSheet(std::string(HEADER) +
                                             "1-023\tA\tcupcake\t0\tCommon\n2-072\tB\tbread\t0\tCommon\n"
                                             "2-073\tC\tcupcake\t90\tCommon\n",
                                         "bakery.tsv", KnownIcon);
    try {
        bake::CheckFirstTimeFigures(figures, "content/figures");
        // Records the failure without leaving the test, so the second half below still runs.
        ADD_FAILURE() << "a catalogue without 2-074 was accepted";
    } catch (const bake::BakeError& e) {
        EXPECT_STREQ(e.what(), "content/figures: no sheet holds the figure 2-074, one of a new player's first figures");
    }
    figures.push_back(figures.back());
    // Only the id differs from the copied row, which shows that this check looks at ids and
    // ignores the repeated name.
    figures.back().id = "2-074";
    EXPECT_NO_THROW(bake::CheckFirstTimeFigures(figures, "content/figures"));
}

TEST(FigureSheet, SheetWithoutTeamOrHeaderStops) {
    // A missing team belongs to no line, so the fault names the file alone; a missing column is
    // blamed on the header's own line.
    EXPECT_EQ(FaultOf("", "id\tname\ticon\trarity\n"),
              "content/figures/bakery.tsv: names no team (a line \"@team<TAB>name\")");
    EXPECT_EQ(FaultOf("", "@team\tX\nid\tname\trarity\n"),
              "content/figures/bakery.tsv:2: the header lacks the column \"icon\"");
}

}  // namespace
