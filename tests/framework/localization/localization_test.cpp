/*
 * Checks looking up terms from the table's text to the shown words, the choice of language, the
 * filling of blanks and the shipped table. Localization keeps its table, language, listeners and
 * record of absent terms in static state that all tests here share. The fixture therefore installs
 * a small known table, sets English and empties the record before each of its tests, and the tests
 * that add a listener or load another table tidy up themselves.
 */
#include "framework/localization/localization.hpp"

#include <gtest/gtest.h>

#include "engine/storage/preferences.hpp"
#include "framework/localization/script_localization.hpp"
#include "framework/localization/term_format.hpp"

namespace {

using knickets::Localization;
using knickets::MissingTranslation;
using knickets::TermTable;

// The shape of the baker's table: escapes, a deliberately empty text, a text missing in two languages.
const char* TABLE =
    "languages\tEnglish\tSpanish\tJapanese\tChinese\n"
    "missing\tFallback\n"
    "PausePanel/Title\tPaused\tPausa\tいちじていし\t暂停\n"
    "PausePanel/Hint\tTwo\\nlines\tDos\\nlíneas\tにぎょう\t两行\n"
    "Blank\t---\t---\t---\t---\n"
    "Half\tOnly English\t\tにほんご\t\n";

class Terms : public ::testing::Test {
protected:
    void SetUp() override {
        // Use takes up a saved language when the table has it, so a choice left by an earlier test
        // must go first.
        engine::Preferences::DeleteAll();
        std::string error;
        auto table = TermTable::Parse(TABLE, &error);
        ASSERT_TRUE(table) << error;
        Localization::Use(std::move(*table));
        Localization::SetCurrentLanguage("English");
        Localization::ClearAbsentTerms();
    }
    void TearDown() override { Localization::ClearAbsentTerms(); }
};

TEST_F(Terms, SwitchingLanguageChangesTheTextsSavesTheChoiceAndTellsListeners) {
    int notices = 0;
    // The listener holds a reference to the local counter, so it has to be removed before this
    // test returns.
    const int id = Localization::LanguageChanged().Add([&] { ++notices; });
    EXPECT_EQ(Localization::Get("PausePanel/Title"), "Paused");
    // The table spells the line break as a backslash and an n; parsing turns that into a real one.
    EXPECT_EQ(Localization::Get("PausePanel/Hint"), "Two\nlines");

    EXPECT_TRUE(Localization::SetCurrentLanguage("Japanese"));
    EXPECT_EQ(Localization::CurrentLanguage(), "Japanese");
    EXPECT_EQ(Localization::Get("PausePanel/Title"), "いちじていし");
    EXPECT_EQ(engine::Preferences::GetString(Localization::LANGUAGE_KEY), "Japanese");
    EXPECT_EQ(notices, 1);

    EXPECT_TRUE(Localization::SetCurrentLanguage("Japanese"));  // no change, no notice
    // An unknown name is refused and leaves both the language and the count of notices as they
    // were.
    EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(Localization::CurrentLanguage(), "Japanese");
    EXPECT_EQ(Localization::EnabledLanguages(),
              (std::vector<std::string>{"English", "Spanish", "Japanese", "Chinese"}));
    Localization::LanguageChanged().Remove(id);
}

TEST_F(Terms, AbsentIsNoneAndCountedWhileEmptyIsAText) {
    // A cell of --- is a text that is there and empty, so it is found and not recorded as absent.
    EXPECT_EQ(Localization::Get("Blank"), std::optional<std::string>(""));
    EXPECT_TRUE(Localization::AbsentTerms().empty());

    EXPECT_EQ(Localization::Get("PausePanel/Nope"), std::nullopt);
    EXPECT_EQ(Localization::Get("PausePanel/Nope", true, 20, true), std::nullopt);
    EXPECT_EQ(Localization::Get("pausepanel/title"), std::nullopt);  // keys are case-sensitive
    // Each absent key is listed once however often it is asked for, while the lookups are all
    // counted: two for Nope and one for the lower-case title make 3.
    EXPECT_EQ(Localization::AbsentTerms(), (std::vector<std::string>{"PausePanel/Nope", "pausepanel/title"}));
    EXPECT_EQ(Localization::AbsentLookups(), 3u);
}

TEST_F(Terms, EachMissingTranslationModeHasItsOwnResult) {
    // Half has an empty cell in Spanish, which means a missing translation, so each mode has to
    // decide what to show for it.
    Localization::SetCurrentLanguage("Spanish");
    struct Case {
        MissingTranslation mode;
        std::string shown;
    };
    for (const Case& c : std::vector<Case>{{MissingTranslation::Empty, ""},
                                           {MissingTranslation::Fallback, "Only English"},
                                           {MissingTranslation::Warning, "<!-Missing Translation [Half]-!>"},
                                           {MissingTranslation::Key, "Half"}}) {
        TermTable table = Localization::Table();
        table.SetMissing(c.mode);
        // Use chooses the language afresh. It stays Spanish in each round because
        // SetCurrentLanguage saved that choice.
        Localization::Use(std::move(table));
        EXPECT_EQ(Localization::Get("Half"), c.shown);
        EXPECT_EQ(Localization::Get("PausePanel/Title"), "Pausa");  // a text that is there is unaffected
    }
}

TEST_F(Terms, TheSavedChoiceWinsOverTheSystemLanguage) {
    engine::Preferences::SetString(Localization::LANGUAGE_KEY, "Chinese");
    // Installing the same table again is enough to repeat the choice of language, as at a start.
    Localization::Use(Localization::Table());
    EXPECT_EQ(Localization::CurrentLanguage(), "Chinese");
    // A saved name the table does not have is passed over.
    engine::Preferences::SetString(Localization::LANGUAGE_KEY, "Elvish");
    Localization::Use(Localization::Table());
    // Without a usable saved name the result depends on the machine's own language, so either
    // outcome is right.
    EXPECT_TRUE(Localization::CurrentLanguage() == "English" ||
                Localization::CurrentLanguage() == Localization::SystemLanguage());
}

TEST(TermTableFile, DamagedTablesAreRefusedWithTheLine) {
    std::string error;
    // The header asks for a key and two languages, three cells in all. The third line has only "A"
    // and "only one", so the message counts 2 cells and numbers the line from 1.
    EXPECT_FALSE(TermTable::Parse("languages\tEnglish\tSpanish\nmissing\tFallback\nA\tonly one\n", &error));
    EXPECT_EQ(error, "line 3: 'A' has 2 cells");
    // The second line must name a known mode for missing translations; "Sometimes" is none, so the
    // table is refused there.
    EXPECT_FALSE(TermTable::Parse("languages\tEnglish\nmissing\tSometimes\n", &error));
    EXPECT_EQ(error, "line 2: no missing-translation line");
    EXPECT_FALSE(TermTable::Parse("", &error));
}

TEST(TermFormat, BlanksTakeTheirValues) {
    EXPECT_EQ(knickets::FormatTerm("{0} of {1} found!", {"3", "10"}), "3 of 10 found!");
    // The number in a blank is an index into the values, so they may come in any order and more
    // than once.
    EXPECT_EQ(knickets::FormatTerm("{1}{0}{1}", {"a", "b"}), "bab");
    EXPECT_EQ(knickets::FormatTerm("{3} and {2}", {"a"}), "{3} and {2}");  // no value: left for all to see
    // Braces without a number or without an end are no blanks and are copied as they stand.
    EXPECT_EQ(knickets::FormatTerm("{x} {", {"a"}), "{x} {");
}

// The shipped table, read through the accessors the baker wrote from the sheets.
TEST(ShippedTerms, AccessorsReadTheBakedTable) {
    engine::Preferences::DeleteAll();
    ASSERT_TRUE(Localization::Load());
    Localization::SetCurrentLanguage("English");
    // Starts the record afresh, so that the check for absent terms at the end speaks for the
    // lookups of this test alone.
    Localization::ClearAbsentTerms();
    EXPECT_EQ(knickets::ScriptLocalization::LoadingPopup_Message::Generic(), "Loading...");
    // The accessor and the lookup by its full path must reach the same entry.
    EXPECT_EQ(knickets::ScriptLocalization::Get("LoadingPopup/Message/Generic", false, 0, false), "Loading...");
    EXPECT_TRUE(knickets::ScriptLocalization::Team::Bakery_Bunch().has_value());
    Localization::SetCurrentLanguage("Spanish");
    EXPECT_EQ(knickets::ScriptLocalization::LoadingPopup_Message::Generic(), "Cargando...");
    // Still empty after the lookups in both languages, so none of the accessors used here names a
    // key that the table lacks.
    EXPECT_TRUE(Localization::AbsentTerms().empty());
    Localization::SetCurrentLanguage("English");
}

}  // namespace
