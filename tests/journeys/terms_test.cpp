// The grown-ups' terms on the very first launch, and never again.
#include <gtest/gtest.h>

#include <filesystem>

#include "driver.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/core/scenes.hpp"

namespace {
// The scene holds one object, a camera tagged "MainCamera", which is enough for a test that checks
// only that the town is reached.
void BuildEmptyTown(engine::Scene& scene) {
    scene.CreateRoot("Camera").Add<engine::Camera>().Host().tag = "MainCamera";
}
// Registers the empty town only when no scene has that name, so a real one is never replaced. Both
// launches call it after Start and before they wait for the town.
void StandInForTheTown() {
    const std::string town = knickets::SceneName(knickets::Scenes::Pipwick);
    if (!engine::SceneManager::Exists(town)) engine::SceneManager::Register(town, BuildEmptyTown);
}
}  // namespace

TEST(Terms, ShowOnTheFirstLaunchOnlyAndLeadToTheTown) {
    // mkdtemp writes the folder's name over the six X's, so this has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/knickets-terms-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    {
        drive::Launch launch;
        launch.dataFolder = folder;
        drive::Driver driver(launch);
        driver.Start();
        StandInForTheTown();
        driver.Until("Continue", 5);  // the terms panel's way on
        EXPECT_EQ(driver.Pref("TOS"), "1") << "stored as soon as the terms show";
        driver.Wait(3);
        const drive::Look terms = driver.LookNow();
        EXPECT_NE(terms.scene, knickets::SceneName(knickets::Scenes::Pipwick)) << "the terms wait";
        for (const auto& target : terms.targets) EXPECT_NE(target.name, "MapButton") << "no town buttons yet";
        driver.Tap("Continue");
        driver.Until(knickets::SceneName(knickets::Scenes::Pipwick), 5);
        EXPECT_EQ(driver.Faults(), 0);
        driver.Quit();
    }
    {
        drive::Launch launch;
        // The same folder as before, so the "TOS" stored by the first launch is found and the town
        // comes without a tap.
        launch.dataFolder = folder;
        drive::Driver driver(launch);
        driver.Start();
        StandInForTheTown();
        driver.Until(knickets::SceneName(knickets::Scenes::Pipwick), 5);
        for (const auto& target : driver.LookNow().targets) EXPECT_NE(target.name, "Continue");
        driver.Quit();
    }
    std::filesystem::remove_all(folder);
}
