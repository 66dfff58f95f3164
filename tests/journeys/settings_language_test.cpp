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

// mkdtemp overwrites the six X's in place and creates the folder, so the pattern has to be a
// writable array and not a pointer to a literal.
std::string LanguageFolder() {
    char pattern[] = "/tmp/knickets-language-XXXXXX";
    return mkdtemp(pattern);
}

// Shows the panel through the PanelManager, with no button of the HUD, so the test needs no
// particular place in the game. The manager is asked for only after Start and the wait, and the
// last half second lets the panel settle before a tap.
void OpenSettings(drive::Driver& driver) {
    driver.Start();
    driver.Wait(3);
    knickets::PanelManager::Instance()->ShowPanel<knickets::SettingsPanel>();
    driver.Until("LanguagePicker", 5);
    driver.Wait(0.5f);
}

// Takes a picture only when the environment names a folder. With /tmp/shots in it, "list" gives
// /tmp/shots/settings-list.png, so the second argument is any label and not just a language.
void ShotIfAsked(drive::Driver& driver, const std::string& language) {
    if (const char* folder = std::getenv("KNICKETS_LANGUAGE_SHOTS"))
        driver.Shot(std::string(folder) + "/settings-" + language + ".png");
}

}  // namespace

// Two launches share one data folder. The second sets no preference, so what it shows can only
// come from what the first one stored.
TEST(SettingsLanguage, TheListChangesTheWordsAtOnceAndAfterARestart) {
    const std::string folder = LanguageFolder();
    {
        drive::Launch launch;
        launch.dataFolder = folder;
        launch.skipTutorial = true;
        drive::Driver driver(launch);
        // Stored before the start, so the first checks do not depend on the language a new player
        // would get.
        driver.SetPref("language", "text", "English");
        OpenSettings(driver);
        drive::Look look = driver.LookNow();
        EXPECT_TRUE(look.HasText("Music"));
        EXPECT_TRUE(look.HasText("English")) << "the picker names the language in use";
        // While another language is in use, the Japanese name can be seen only as an entry of the
        // list, so it tells an open list from a closed one.
        EXPECT_FALSE(look.HasText("日本語")) << "the list is closed";
        ShotIfAsked(driver, "English");

        // Switched off while the panel is still in English, so the later "No" and the stored "0"
        // show that a change of language leaves the switch alone.
        driver.Tap("Music");
        driver.Tap("LanguagePicker");
        driver.Wait(0.3f);
        EXPECT_TRUE(driver.LookNow().HasText("日本語")) << "the list is open";
        ShotIfAsked(driver, "list");
        // An entry is tapped by its English name, which is also the value stored, while the screen
        // shows "Español".
        driver.Tap("Spanish");
        driver.Wait(0.3f);
        look = driver.LookNow();
        EXPECT_TRUE(look.HasText("Música")) << "the switch's words change at once";
        EXPECT_TRUE(look.HasText("Ajustes")) << "and the title";
        EXPECT_TRUE(look.HasText("No")) << "music stays off, in Spanish";
        EXPECT_TRUE(look.HasText("Español"));
        EXPECT_FALSE(look.HasText("日本語")) << "picking closes the list";
        // A missing preference becomes an empty text here, so it fails the comparison instead of
        // throwing.
        EXPECT_EQ(driver.Pref("language").value_or(""), "Spanish");
        ShotIfAsked(driver, "Spanish");

        // Two languages in other scripts, one after the other. The loop ends on Chinese, which the
        // next check reads; the fault count further down covers both.
        for (const char* language : {"Japanese", "Chinese"}) {
            driver.Tap("LanguagePicker");
            driver.Wait(0.3f);
            driver.Tap(language);
            driver.Wait(0.3f);
            ShotIfAsked(driver, language);
        }
        EXPECT_TRUE(driver.LookNow().HasText("音乐"));
        // Back to Spanish before quitting, or the second launch would come up in Chinese.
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
        EXPECT_TRUE(look.HasText("Música")) << "the language survives a restart";
        EXPECT_TRUE(look.HasText("Español"));
        EXPECT_EQ(driver.Pref("QF_MusicEnabled").value_or(""), "0") << "and so does the music switch";
        EXPECT_TRUE(look.HasText("No"));
        driver.Quit();
    }
    std::filesystem::remove_all(folder);
}

namespace {

// Looks about every tenth of a second, because a word that is up only briefly could fall between
// two fixed waits. The look comes before the wait, so words already showing return at once.
bool ShowsAny(drive::Driver& driver, const std::string& words, float seconds) {
    for (float waited = 0; waited < seconds; waited += 0.1f) {
        if (driver.LookNow().HasText(words)) return true;
        driver.Wait(0.1f);
    }
    return false;
}

}  // namespace

TEST(SettingsLanguage, EveryScreenFollowsTheChangeWithoutARestart) {
    drive::Launch launch;
    launch.skipTutorial = true;
    drive::Driver driver(launch);
    driver.SetPref("language", "text", "English");
    driver.SetPref("askAttempts", "int", "2");  // no newsletter question over the town
    driver.Start();
    driver.Until("Pipwick", 30);
    driver.Wait(1.5f);
    // The English sign has to be there first, or its absence after the change would prove nothing.
    ASSERT_TRUE(driver.LookNow().HasText("Main Street"));

    // A parent picks Spanish from the HUD's settings, by touch.
    driver.Tap("SettingsButton");
    driver.Until("LanguagePicker", 5);
    driver.Wait(0.5f);
    driver.Tap("LanguagePicker");
    driver.Wait(0.3f);
    driver.Tap("Spanish");
    driver.Wait(0.3f);
    driver.Tap("Close");
    driver.Wait(0.6f);

    drive::Look look = driver.LookNow();
    EXPECT_TRUE(look.HasText("Calle Mayor")) << "the town's signs change at once";
    EXPECT_TRUE(look.HasText("Calle de la Moda"));
    EXPECT_FALSE(look.HasText("Main Street"));

    // A panel built at the start, in English, opened after the change.
    driver.Tap("QuestsButton");
    driver.Until("TrophiesTab", 5);
    driver.Wait(0.5f);
    look = driver.LookNow();
    EXPECT_TRUE(look.HasText("Misiones")) << "its title and tabs";
    EXPECT_TRUE(look.HasText("Trofeos"));
    EXPECT_TRUE(look.HasText("Jugar")) << "and the words on its buttons";
    EXPECT_FALSE(look.HasText("Quests"));
    EXPECT_FALSE(look.HasText("Play"));
    ShotIfAsked(driver, "quests-Spanish");
    driver.Tap("Close");
    driver.Wait(0.6f);

    driver.Goto("MainStreet");
    driver.Wait(1.5f);
    look = driver.LookNow();
    EXPECT_TRUE(look.HasText("Tienda de dulces")) << "a street's shop signs";
    EXPECT_FALSE(look.HasText("Candy Shop"));
    ShotIfAsked(driver, "street-Spanish");

    // The round's HUD says go in Spanish, and its pause menu speaks it too.
    driver.Goto("CandyShop");
    // Six is only a bound, so a bubble that will not close cannot hold the test for ever. The loop
    // normally ends at the first look without one.
    for (int page = 0; page < 6; ++page) {  // the how-to of a first round, a tap a page
        driver.Wait(0.8f);
        const auto panels = driver.LookNow().panels;
        if (std::find(panels.begin(), panels.end(), "SpeechBubblePanel") == panels.end()) break;
        driver.Tap("SpeechBubblePanel");
    }
    EXPECT_TRUE(ShowsAny(driver, "¡Ya!", 10)) << "the countdown's last word";
    driver.Wait(0.5f);
    driver.Tap("UI_InGame_PauseButton");
    driver.Until("PausePanel", 3);
    driver.Wait(0.5f);
    look = driver.LookNow();
    EXPECT_TRUE(look.HasText("Un descanso"));
    EXPECT_TRUE(look.HasText("Seguir jugando"));
    ShotIfAsked(driver, "pause-Spanish");
    EXPECT_EQ(look.faults, 0);
    driver.Quit();
}
