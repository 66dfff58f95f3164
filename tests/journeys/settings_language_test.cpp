// A parent in the settings, by touch: the language list changes every word of the panel at once, and
// the language and the switches are as they were left after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "driver.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/settings_panel/settings_panel.hpp"

namespace {

bool Shows(const drive::Look& look, const std::string& words) {
    return std::find(look.texts.begin(), look.texts.end(), words) != look.texts.end();
}

std::string LanguageFolder() {
    char pattern[] = "/tmp/knickets-language-XXXXXX";
    return mkdtemp(pattern);
}

void OpenSettings(drive::Driver& driver) {
    driver.Start();
    driver.Wait(3);
    knickets::PanelManager::Instance()->ShowPanel<knickets::SettingsPanel>();
    driver.Until("LanguagePicker", 5);
    driver.Wait(0.5f);
}

void ShotIfAsked(drive::Driver& driver, const std::string& language) {
    if (const char* folder = std::getenv("KNICKETS_LANGUAGE_SHOTS"))
        driver.Shot(std::string(folder) + "/settings-" + language + ".png");
}

}  // namespace

TEST(SettingsLanguage, TheListChangesTheWordsAtOnceAndAfterARestart) {
    const std::string folder = LanguageFolder();
    {
        drive::Launch launch;
        launch.dataFolder = folder;
        launch.skipTutorial = true;
        drive::Driver driver(launch);
        driver.SetPref("language", "text", "English");
        OpenSettings(driver);
        drive::Look look = driver.LookNow();
        EXPECT_TRUE(Shows(look, "Music"));
        EXPECT_TRUE(Shows(look, "English")) << "the picker names the language in use";
        EXPECT_FALSE(Shows(look, "日本語")) << "the list is closed";
        ShotIfAsked(driver, "English");

        driver.Tap("Music");
        driver.Tap("LanguagePicker");
        driver.Wait(0.3f);
        EXPECT_TRUE(Shows(driver.LookNow(), "日本語")) << "the list is open";
        ShotIfAsked(driver, "list");
        driver.Tap("Spanish");
        driver.Wait(0.3f);
        look = driver.LookNow();
        EXPECT_TRUE(Shows(look, "Música")) << "the switch's words change at once";
        EXPECT_TRUE(Shows(look, "Ajustes")) << "and the title";
        EXPECT_TRUE(Shows(look, "No")) << "music stays off, in Spanish";
        EXPECT_TRUE(Shows(look, "Español"));
        EXPECT_FALSE(Shows(look, "日本語")) << "picking closes the list";
        EXPECT_EQ(driver.Pref("language").value_or(""), "Spanish");
        ShotIfAsked(driver, "Spanish");

        for (const char* language : {"Japanese", "Chinese"}) {
            driver.Tap("LanguagePicker");
            driver.Wait(0.3f);
            driver.Tap(language);
            driver.Wait(0.3f);
            ShotIfAsked(driver, language);
        }
        EXPECT_TRUE(Shows(driver.LookNow(), "音乐"));
        driver.Tap("LanguagePicker");
        driver.Wait(0.3f);
        driver.Tap("Spanish");
        driver.Wait(0.3f);
        EXPECT_EQ(driver.LookNow().faults, 0);
        driver.Quit();
    }
    {
        drive::Launch launch;
        launch.dataFolder = folder;
        launch.skipTutorial = true;
        drive::Driver driver(launch);
        OpenSettings(driver);
        const drive::Look look = driver.LookNow();
        EXPECT_TRUE(Shows(look, "Música")) << "the language survives a restart";
        EXPECT_TRUE(Shows(look, "Español"));
        EXPECT_EQ(driver.Pref("QF_MusicEnabled").value_or(""), "0") << "and so does the music switch";
        EXPECT_TRUE(Shows(look, "No"));
        driver.Quit();
    }
    std::filesystem::remove_all(folder);
}
