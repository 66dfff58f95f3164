// The places whose still back is drawn once into a picture: what the screen shows from the picture is what
// drawing the back itself shows, as the round starts and again once the view has changed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "driver.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/display.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "round_steps.hpp"

namespace {

struct Place {
    const char* scene;
    const char* picture;  // the object that shows the back's picture
};

void PrintTo(const Place& p, std::ostream* out) {
    *out << p.scene;
}

class BakedBack : public testing::TestWithParam<Place> {};

/// Pixels whose colour differs by more than a step or two in any channel.
int Differing(const engine::Image& a, const engine::Image& b) {
    if (a.rgba.size() != b.rgba.size()) return -1;
    int off = 0;
    for (size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
        bool differs = false;
        for (size_t c = 0; c < 3; ++c) differs |= std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > 2;
        off += differs;
    }
    return off;
}

TEST_P(BakedBack, LooksAsTheBackDrawnLive) {
    drive::Driver driver{drive::Launch{.seed = 5, .skipTutorial = true}};
    driver.Start();
    driver.Goto(GetParam().scene);
    ASSERT_TRUE(drive::ThroughHowTo(driver)) << "the round starts";
    engine::Camera* camera = engine::Camera::Main();
    engine::Object* picture = engine::SceneManager::Active().FindAnywhere(GetParam().picture);
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(picture, nullptr);
    // Two frames with no step between them, so that nothing moves: from the picture, then the back itself.
    const auto compare = [&](const char* when) {
        engine::Renderer::DrawFrame();
        const engine::Image shown = engine::Display::ReadPixels();
        const uint32_t mask = camera->cullingMask;
        camera->cullingMask = ~0u;
        picture->SetActive(false);
        engine::Renderer::DrawFrame();
        const engine::Image live = engine::Display::ReadPixels();
        picture->SetActive(true);
        camera->cullingMask = mask;
        // Sparkles twinkle as they are drawn, so a few of their pixels may change between the two.
        const int off = Differing(shown, live);
        EXPECT_GE(off, 0) << when;
        EXPECT_LT(off, shown.width * shown.height / 1000) << when;
    };
    compare("as the round starts");
    // A camera that moves has the back drawn again for the new view.
    camera->Host().transform.SetPosition(camera->Host().transform.Position() + engine::Vec3{0.7f, 0.3f, 0});
    driver.Wait(1.f / 60);
    compare("once the camera has moved");
    EXPECT_EQ(driver.Faults(), 0);
}

INSTANTIATE_TEST_SUITE_P(Places, BakedBack,
                         testing::Values(Place{"MatchThree", "BackPicture"}, Place{"DanceParty", "RoomPicture"}),
                         [](const testing::TestParamInfo<Place>& info) { return std::string(info.param.scene); });

}  // namespace
