// The grown-ups' settings, by touch: a switch is stored at once, and a link out asks the gate first.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "driver.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/settings_panel/settings_panel.hpp"

namespace {
bool Lists(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

TEST(Settings, SwitchesAreStoredAndLinksAskTheGate) {
    drive::Launch launch;
    launch.skipTutorial = true;
    drive::Driver driver(launch);
    driver.Start();
    driver.Wait(3);
    // The HUD's settings button is not there yet; the panel is shown as that button will show it.
    knickets::PanelManager::Instance()->ShowPanel<knickets::SettingsPanel>();
    driver.Until("Music", 5);
    drive::Look look = driver.LookNow();
    EXPECT_TRUE(Lists(look.panels, "SettingsPanel"));

    driver.Tap("Music");
    driver.Tap("Adverts");
    driver.Wait(0.5f);
    EXPECT_EQ(driver.Pref("QF_MusicEnabled").value_or(""), "0");
    EXPECT_EQ(driver.Pref("QF_AdsEnabled").value_or(""), "0");
    EXPECT_EQ(driver.Pref("QF_SoundEffectsEnabled").value_or("1"), "1");
    const char* shot = std::getenv("KNICKETS_SETTINGS_SHOT");
    if (shot) driver.Shot(shot);

    driver.Tap("Privacy");
    driver.Wait(1);
    look = driver.LookNow();
    EXPECT_TRUE(Lists(look.panels, "ParentGatePanel")) << "the page waits behind the gate";
    EXPECT_EQ(look.faults, 0);
    driver.Quit();
}
