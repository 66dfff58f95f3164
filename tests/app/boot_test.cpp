// Starting the game where it cannot start says why, and loses nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/game.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/image.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene_manager.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/places/start_scene.hpp"

using knickets::Game;
using knickets::Options;

namespace {
Options In(const std::string& folder) {
    Options o;
    o.dataFolder = folder;
    return o;
}
}  // namespace

// The first game has to stay open while the second boots, since it is the running copy that makes
// the folder taken. Closing it earlier would leave nothing to refuse.
TEST(Boot, ASecondCopyOnTheSameSaveIsRefused) {
    // SDL reads the driver's name when its video starts, so this must be set before Boot; it lets
    // the test run without a display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/knickets-boot-XXXXXX";  // its own folder, so parallel runs never share the save
    const std::filesystem::path folder = mkdtemp(pattern);
    Game first(In(folder.string()));
    std::string error;
    ASSERT_TRUE(first.Boot(error)) << error;
    Game second(In(folder.string()));
    EXPECT_FALSE(second.Boot(error));
    EXPECT_NE(error.find("already"), std::string::npos) << error;
    first.Close();
    std::filesystem::remove_all(folder);
}

TEST(Boot, AFolderThatCannotBeWrittenIsAClearError) {
    // /dev/null is a device and not a folder, so nothing can be created beneath it, whatever
    // rights the user has.
    Game game(In("/dev/null/knickets"));
    std::string error;
    EXPECT_FALSE(game.Boot(error));
    EXPECT_NE(error.find("/dev/null/knickets"), std::string::npos) << error;
}

TEST(Boot, TheWindowShowsTheSkyAndTheLogoBeforeTheHeavyStart) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    char pattern[] = "/tmp/knickets-boot-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    // What the window holds the first time anything is drawn, and whether the splash was built by then.
    engine::Image first;
    bool splashBuilt = true;
    // Added before Boot so that it is there for the first draw. Later draws return at once,
    // because the picture is no longer empty.
    const int id = engine::Engine::AddSystem(
        engine::Phase::Draw, "FirstPicture",
        [&] {
            if (!first.Empty()) return;
            first = engine::Renderer::Screenshot();
            splashBuilt = engine::SceneManager::Find(knickets::scenery::START_SCENE) != nullptr;
        },
        1000);
    Game game(In(folder.string()));
    std::string error;
    ASSERT_TRUE(game.Boot(error)) << error;
    engine::Engine::RemoveSystem(id);
    ASSERT_FALSE(first.Empty());
    EXPECT_FALSE(splashBuilt) << "the first picture waited for the splash";
    // A pixel near the corner, clear of the logo. The tolerance of 0.02 is about 5 steps of 255
    // per channel.
    const engine::Color sky = knickets::kit::SkyBlue(), corner = first.At(4, 4);
    EXPECT_NEAR(corner.r, sky.r, 0.02f);
    EXPECT_NEAR(corner.g, sky.g, 0.02f);
    EXPECT_NEAR(corner.b, sky.b, 0.02f);
    // The logo's golden disc fills the middle.
    const engine::Color middle = first.At(first.width / 2 - 100, first.height / 2);
    // Gold is strong in red and weak in blue, so this gap tells the disc from the blue around it.
    EXPECT_GT(middle.r, middle.b + 0.3f) << "no logo in the middle of the first picture";
    game.Close();
    std::filesystem::remove_all(folder);
}
