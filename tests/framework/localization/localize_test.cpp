/*
 * Checks the components that follow the language: Localize writes a text and its font,
 * SwitchRichTextToText decides between rich and plain text and supplies font settings, and
 * LocalizeMaterial picks a renderer's material. Localize reacts as soon as the language is set,
 * while the last test drives the switcher by calling it after each change. The language, the table
 * and the absent terms are static, so they are shared by all of these and carry over between tests
 * unless reset.
 */
#include "framework/localization/localize.hpp"

#include "engine/storage/preferences.hpp"
#include "engine/text/text.hpp"
#include "engine_fixture.hpp"
#include "framework/localization/font_updater.hpp"
#include "framework/localization/localization.hpp"
#include "framework/localization/localize_material.hpp"
#include "framework/localization/switch_rich_text_to_text.hpp"

namespace {

using knickets::Localization;
using knickets::SwitchRichTextToText;

class LocalizedScreen : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Preferences::DeleteAll();
        auto table = knickets::TermTable::Parse(
            "languages\tEnglish\tSpanish\tJapanese\tChinese\nmissing\tFallback\n"
            "PausePanel/Title\tPaused\tPausa\tいちじていし\t暂停\n"
            "Font/Title\tFredoka\tFredoka\tMPlusRounded\tZcoolKuaiLe\n");
        Localization::Use(std::move(*table));
        Localization::SetCurrentLanguage("English");
    }
    void TearDown() override {
        Localization::SetCurrentLanguage("English");
        EngineTest::TearDown();
    }
};

TEST_F(LocalizedScreen, TheTextFollowsTheLanguageUntilItsLocalizerIsDisabled) {
    engine::Object& title = Root("Title");
    auto& text = title.Add<engine::Text>();
    // The first term gives the words and the second the font. Both are applied on adding, before
    // any frame has run.
    auto& localize = title.Add<knickets::Localize>("PausePanel/Title", "Font/Title");
    EXPECT_EQ(text.text, "Paused");
    EXPECT_EQ(text.font, "Fredoka");

    Localization::SetCurrentLanguage("Japanese");
    EXPECT_EQ(text.text, "いちじていし");
    EXPECT_EQ(text.font, "MPlusRounded");

    // A disabled localizer ignores the change of language, so words set by hand stay.
    localize.SetEnabled(false);
    text.SetText("Mia");
    Localization::SetCurrentLanguage("Spanish");
    EXPECT_EQ(text.text, "Mia");

    // An absent term leaves what was there.
    localize.SetEnabled(true);
    localize.SetTerm("PausePanel/Nope");
    EXPECT_EQ(text.text, "Pausa");
    EXPECT_EQ(Localization::AbsentTerms(), std::vector<std::string>{"PausePanel/Nope"});
    Localization::ClearAbsentTerms();

    text.font = "Elsewhere";
    // Puts a font that was changed by hand back to the one its term names, Fredoka in Spanish.
    knickets::FontUpdater::UpdateFonts(title);
    EXPECT_EQ(text.font, "Fredoka");
}

TEST_F(LocalizedScreen, LanguageSettingsFallBackToTheFirstEntryAndDefaults) {
    auto& switcher = Root("Switch").Add<SwitchRichTextToText>();
    SwitchRichTextToText::TextSettings japanese;
    japanese.fontAsset = "Fredoka";
    japanese.replacementFont = "MPlusRounded";
    japanese.fontScaleFactor = 0.9f;
    // Each entry has a language name, whether rich text is kept, and settings by font. The order
    // matters, since the first entry stands in for languages that are not listed.
    switcher.languages = {{"English", true, {}}, {"Japanese", false, {japanese}}};
    ASSERT_EQ(SwitchRichTextToText::Instance(), &switcher);

    Localization::SetCurrentLanguage("Chinese");  // not listed: the first entry applies
    EXPECT_TRUE(switcher.UseRichText());
    // The real language is kept even though the settings come from the English entry.
    EXPECT_EQ(switcher.currentLanguage, "Chinese");
    EXPECT_EQ(switcher.GetLangaugeSettings("Fredoka").fontScaleFactor, 1);  // no entries: its own size, no error

    Localization::SetCurrentLanguage("Japanese");
    EXPECT_FALSE(switcher.UseRichText());
    EXPECT_EQ(switcher.GetLangaugeSettings("Fredoka").replacementFont, "MPlusRounded");
    const auto unknown = switcher.GetLangaugeSettings("ZcoolKuaiLe");  // logged, then the defaults
    EXPECT_TRUE(unknown.overrideFontSettings);
    EXPECT_EQ(unknown.lineSpacing, 1);
    EXPECT_TRUE(unknown.replacementFont.empty());
    EXPECT_EQ(unknown.fontScaleFactor, 1) << "a plain copy at size 0 would not show";
}

TEST_F(LocalizedScreen, TheNameIsClearedOnlyOnARealChangeAndMaterialsFollow) {
    auto& switcher = Root("Switch").Add<SwitchRichTextToText>();
    switcher.languages = {{"English", true, {}}};
    int cleared = 0;
    // The listener refers to a local counter, so it is removed at the end of the test.
    const int id = SwitchRichTextToText::PlayerNameCleared().Add([&] { ++cleared; });

    auto english = engine::Material::Create(engine::Color::Hex("#ff0000"));
    auto japanese = engine::Material::Create(engine::Color::Hex("#00ff00"));
    engine::Object& sign = Root("Sign");
    auto& renderer = sign.Add<engine::MeshRenderer>();
    auto& material = sign.Add<knickets::LocalizeMaterial>();
    material.localizedRenderer = renderer;
    material.englishMaterial = english;
    material.japaneseMaterial = japanese;

    switcher.OnLangauageChanged();  // unchanged: the name stays
    EXPECT_EQ(cleared, 0);
    // Each language differs from the one before it, starting from English, so the four steps are
    // four real changes. Beginning the list with English would give only three. Japanese alone has
    // a material of its own; the others take the English one.
    for (const auto& [language, wanted] : std::vector<std::pair<std::string, std::shared_ptr<engine::Material>>>{
             {"Japanese", japanese}, {"Spanish", english}, {"Chinese", english}, {"English", english}}) {
        Localization::SetCurrentLanguage(language);
        switcher.OnLangauageChanged();
        switcher.UpdateLanguage();  // what a text updater's refresh does in a real scene
        EXPECT_EQ(renderer.material, wanted) << language;
    }
    // UpdateLanguage also ran in each round, so a count of 4 shows that it does not clear the name
    // a second time for the same change.
    EXPECT_EQ(cleared, 4);
    SwitchRichTextToText::PlayerNameCleared().Remove(id);
}

}  // namespace
