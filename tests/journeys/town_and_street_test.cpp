// The town and Main Street as a child plays them in the real game: a marker opens its street, a short
// tap on a shop opens its game once, taps that are not taps open nothing, and the map button leads home.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "driver.hpp"
#include "economy/profile/player_currency.hpp"
#include "economy/store/unlock_shop_panel.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/core/scenes.hpp"
#include "framework/panels/panel_manager.hpp"

namespace {

class TownJourney : public ::testing::Test {
protected:
    void SetUp() override {
        drive::Launch launch;
        launch.skipTutorial = true;
        driver = std::make_unique<drive::Driver>(launch);
        driver->Start();
        // Until the shops' own games are in the build, empty places stand in for them.
        for (knickets::Scenes shop : {knickets::Scenes::CandyShop, knickets::Scenes::Glazelle}) {
            const std::string game = knickets::SceneName(shop);
            if (!engine::SceneManager::Exists(game))
                engine::SceneManager::Register(game, [](engine::Scene& scene) {
                    scene.CreateRoot("Camera").Add<engine::Camera>().Host().tag = "MainCamera";
                });
        }
        Enter("Pipwick");
    }
    /// Waits for a place and for the curtain over it to lift.
    void Enter(const std::string& scene) {
        driver->Until(scene, 15);
        driver->Wait(CURTAIN_SECONDS);
    }
    static constexpr float CURTAIN_SECONDS = 1.5f;
    static constexpr int SIGN_Y = 380;  // pixels from the top
    static constexpr float FRAME = 1 / 60.f;
    static constexpr int SLIDE_STEPS = 4;
    void TearDown() override {
        EXPECT_EQ(driver->Faults(), 0);
        driver->Quit();
    }
    std::string Scene() { return driver->LookNow().scene; }
    std::unique_ptr<drive::Driver> driver;
};

TEST_F(TownJourney, AMarkerOnTheMapOpensItsStreetAndTheMapButtonLeadsBack) {
    driver->Tap("FoodStreet");
    Enter("Knickets_FoodStreet");
    EXPECT_EQ(Scene(), "Knickets_FoodStreet");
    driver->Tap("MapButton");
    Enter("Pipwick");
    EXPECT_EQ(Scene(), "Pipwick");
}

TEST_F(TownJourney, OnlyAShortStillTapOnAShopOpensItsGame) {
    driver->Tap("MainStreet");
    Enter("Knickets_MainStreet");
    // A first visit opens on the street's first shop, in the middle of the screen; its sign is tapped,
    // where no passer-by can stand in the way.
    const drive::Target shop{"CandyShop", 640, SIGN_Y};
    struct Case {
        const char* what;
        float holdSeconds;
        int slide;
    };
    const Case misses[] = {{"a finger held still for half a second", 0.5f, 0}, {"a touch that slid away", 0, 60}};
    for (const Case& c : misses) {
        driver->Down(0, shop.x, shop.y);
        driver->Wait(FRAME);
        for (int step = 1; step <= SLIDE_STEPS && c.slide; ++step) {
            driver->Move(0, shop.x + c.slide * step / SLIDE_STEPS, shop.y);
            driver->Wait(FRAME);
        }
        if (c.holdSeconds > 0) driver->Wait(c.holdSeconds);
        driver->Up(0, shop.x + c.slide, shop.y);
        driver->Wait(2);
        EXPECT_EQ(Scene(), "Knickets_MainStreet") << c.what;
        driver->Wait(1);  // the street settles back
    }
    driver->Tap(shop.x, shop.y);
    driver->Tap(shop.x, shop.y);  // an eager double tap
    driver->Until("Knickets_CandyShop", 15);
    EXPECT_EQ(Scene(), "Knickets_CandyShop");
    driver->Wait(2);
    EXPECT_EQ(Scene(), "Knickets_CandyShop") << "opened once, not reloaded by the second tap";
}

TEST_F(TownJourney, ALockedShopComesToTheMiddleAndOffersItselfForKeys) {
    driver->Tap("MainStreet");
    Enter("Knickets_MainStreet");
    const drive::Look before = driver->LookNow();
    const auto glazelle =
        std::ranges::find_if(before.targets, [](const drive::Target& t) { return t.name == "Glazelle"; });
    ASSERT_NE(glazelle, before.targets.end());
    driver->Tap(glazelle->x, SIGN_Y);
    driver->Wait(2);
    const drive::Look after = driver->LookNow();
    EXPECT_EQ(after.scene, "Knickets_MainStreet") << "a locked shop does not open";
    EXPECT_NE(std::ranges::find(after.panels, "UnlockShopPanel"), after.panels.end()) << "it offers itself";
    driver->Shot((std::filesystem::temp_directory_path() / "unlock_offer.png").string());

    // Its game plays in the preview: the clip, not the still, and what shows there moves on.
    const auto* offer = knickets::PanelManager::Instance()->GetPanel<knickets::UnlockShopPanel>();
    ASSERT_TRUE(offer && offer->preview);
    const engine::AnimatedPicturePlayer& clip = *offer->preview;
    EXPECT_TRUE(clip.IsPlaying());
    EXPECT_FALSE(offer->previewFallback->ActiveSelf()) << "the topper is only for a clip that fails";
    const auto seen = [&](const char* name) {
        const std::string file = (std::filesystem::temp_directory_path() / name).string();
        driver->Shot(file);
        return engine::Image::Load(file).value_or(engine::Image{});
    };
    const int frameBefore = clip.Frame();
    const engine::Image first = seen("unlock_clip_a.png");
    driver->Wait(0.5f);
    const engine::Image later = seen("unlock_clip_b.png");
    EXPECT_NE(clip.Frame(), frameBefore);
    engine::Vec3 corners[4];
    clip.Host().Get<engine::RectTransform>()->WorldCorners(corners);  // screen pixels, from the bottom left
    int changed = 0, all = 0;
    for (int y = static_cast<int>(corners[0].y); y < static_cast<int>(corners[2].y); y += 2)
        for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[2].x); x += 2, ++all)
            changed += first.At(x, first.height - 1 - y) != later.At(x, later.height - 1 - y);
    ASSERT_GT(all, 0);
    EXPECT_GT(changed, all / 50) << changed << " of " << all << " pixels of the preview changed in half a second";
}

TEST_F(TownJourney, AShopBoughtWithKeysOpensByItself) {
    knickets::PlayerCurrency::Instance()->AddKeys(5);  // earned with quests
    driver->Tap("MainStreet");
    Enter("Knickets_MainStreet");
    const drive::Look before = driver->LookNow();
    const auto glazelle =
        std::ranges::find_if(before.targets, [](const drive::Target& t) { return t.name == "Glazelle"; });
    ASSERT_NE(glazelle, before.targets.end());
    driver->Tap(glazelle->x, SIGN_Y);
    driver->Wait(2);
    driver->Tap("Open");
    driver->Wait(0.6f);
    driver->Shot((std::filesystem::temp_directory_path() / "shop_bought.png").string());
    driver->Until("Knickets_Glazelle", 10);
    EXPECT_EQ(Scene(), "Knickets_Glazelle");
}

}  // namespace
