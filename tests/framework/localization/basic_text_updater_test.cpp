/*
 * Checks how a rich text and its plain copy trade places when the language changes. The rules say
 * for each language whether the rich text stays; where it does not, the updater hides it, shows
 * the child and gives that the words, the replacement font and the scaled sizes. The words come
 * from the localizer on the same object, so a copy is right only after the localizer has written
 * the rich text.
 */
#include "framework/localization/basic_text_updater.hpp"

#include "engine/storage/preferences.hpp"
#include "engine_fixture.hpp"
#include "framework/localization/localization.hpp"
#include "framework/localization/localize.hpp"

namespace {

using knickets::BasicTextUpdater;
using knickets::Localization;
using knickets::SwitchRichTextToText;

// Japanese is drawn plain in its own family at nine tenths of the size; English keeps the rich text.
class PlainText : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Preferences::DeleteAll();
        auto table = knickets::TermTable::Parse(
            "languages\tEnglish\tSpanish\tJapanese\tChinese\nmissing\tFallback\n"
            "PausePanel/Title\tPaused\tPausa\tいちじていし\t暂停\n");
        Localization::Use(std::move(*table));
        Localization::SetCurrentLanguage("English");

        auto& rules = Root("Rules").Add<SwitchRichTextToText>();
        SwitchRichTextToText::TextSettings japanese;
        // The settings are found by the font of the rich text: Fredoka is swapped for
        // MPlusRounded, at sizes taken from the rich text's own.
        japanese.fontAsset = "Fredoka";
        japanese.replacementFont = "MPlusRounded";
        japanese.fontScaleFactor = 0.9f;
        japanese.minScaleFactor = 0.5f;
        // The flag after the name says whether the language keeps the rich text. English does and
        // needs no font settings; Japanese does not and brings one entry.
        rules.languages = {{"English", true, {}}, {"Japanese", false, {japanese}}};

        engine::Object& title = Root("Title");
        title.SetActive(false);  // authored inactive, so refreshes copy at once
        rich = &title.Add<engine::Text>();
        rich->fontSize = 40;
        // Differs from the centring expected of the copy, so that result can only come from the
        // updater.
        rich->alignment = engine::TextAlign::Top;
        title.Add<knickets::Localize>("PausePanel/Title");
        engine::Object& child = engine::SceneManager::Active().CreateRoot("Plain");
        child.SetParent(&title);
        plain = &child.Add<engine::Text>();
        plain->rich = false;
        updater = &title.Add<BasicTextUpdater>();
    }
    // The language is static state that outlives the test, so it goes back to English for whatever
    // runs next.
    void TearDown() override {
        Localization::SetCurrentLanguage("English");
        EngineTest::TearDown();
    }
    engine::Object& Title() { return rich->Host(); }

    engine::Text* rich = nullptr;
    engine::Text* plain = nullptr;
    BasicTextUpdater* updater = nullptr;
};

TEST_F(PlainText, APlainLanguageShowsTheCopyInItsFontScaledAndCentred) {
    Localization::SetCurrentLanguage("Japanese");
    Title().SetActive(true);
    EXPECT_FALSE(rich->Enabled());
    EXPECT_TRUE(plain->Host().ActiveSelf());
    RunFrames(2);  // the copy waits a frame for the localizer
    EXPECT_EQ(plain->text, "いちじていし");
    EXPECT_EQ(plain->font, "MPlusRounded");
    // 40 x 0.9 = 36 for the size and 40 x 0.5 = 20 for the minimum, both from the rich text's size
    // of 40.
    EXPECT_EQ(plain->fontSize, 36);
    EXPECT_EQ(plain->minSize, 20);
    EXPECT_EQ(plain->alignment, engine::TextAlign::Center);

    // With automatic sizing the scale applies to the maximum and no longer to the font size: 50 x
    // 0.9 = 45, where the font size of 40 would give 36.
    rich->autoSize = true;
    rich->maxSize = 50;
    updater->UpdateTextImmediate(-1);
    EXPECT_TRUE(plain->autoSize);
    EXPECT_EQ(plain->fontSize, 45);
    EXPECT_EQ(plain->maxSize, 45);

    Localization::SetCurrentLanguage("English");
    SwitchRichTextToText::Instance()->OnLangauageChanged();
    EXPECT_TRUE(rich->Enabled());
    EXPECT_FALSE(plain->Host().ActiveSelf());
}

TEST_F(PlainText, ForcedRichTextStillCopiesAndAnEmptyTextIsRetriedOnce) {
    Localization::SetCurrentLanguage("Japanese");
    updater->ForceEnglish(true);
    // The title is still inactive, so the copy is made within this call and can be checked without
    // running a frame.
    updater->SetText("Mia");
    EXPECT_TRUE(rich->Enabled());
    EXPECT_FALSE(plain->Host().ActiveSelf());
    EXPECT_EQ(plain->text, "Mia");
    EXPECT_EQ(updater->Term(), "PausePanel/Title");

    // An empty text uses up the one retry, so asking for another is refused until activating the
    // title sets the count back to 0.
    updater->SetText("");
    EXPECT_EQ(updater->attempt, 1);
    EXPECT_FALSE(updater->Retry());  // already tried since the last enable
    Title().SetActive(true);
    EXPECT_EQ(updater->attempt, 0);
}

}  // namespace
