#pragma once
// A 1280x720 window with a camera over a plain sky and an interface canvas, the game's words loaded,
// and, for panels that read or write the save, a fresh one: where a panel is built, drawn and looked at.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_fixture.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/localization/localization.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "scenery/kit/palette.hpp"

class PanelPictureTest : public RenderTest {
protected:
    /// The window's title, and whether the panels need a save of their own.
    explicit PanelPictureTest(std::string title, bool withSave = false)
        : title_(std::move(title)), withSave_(withSave) {}

    void SetUp() override {
        RenderTest::SetUp();
        if (withSave_) {
            char pattern[] = "/tmp/knickets-panel-XXXXXX";
            folder = mkdtemp(pattern);
            ASSERT_TRUE(engine::Preferences::Open(folder));
            knickets::QFPlayerPrefs::Init();
        }
        engine::Animators::Install();
        engine::Tweens::Install();
        engine::LayoutRebuilder::Install();
        ASSERT_TRUE(knickets::Localization::Load());
        engine::Display::Close();
        ASSERT_TRUE(engine::Display::Open({1280, 720, false, title_}));
        camera = &Root("Camera").Add<engine::Camera>();
        camera->backgroundColor = knickets::kit::SkyBlue();
        canvas = &Root("Canvas");
        canvas->Add<engine::Canvas>().referenceResolution = {1280, 720};
        canvas->Add<engine::RectTransform>();
    }

    void TearDown() override {
        engine::Display::Close();
        RenderTest::TearDown();
        if (withSave_) {
            engine::Preferences::Close();
            std::filesystem::remove_all(folder);
        }
    }

    std::string folder;
    engine::Camera* camera = nullptr;
    engine::Object* canvas = nullptr;

private:
    std::string title_;
    bool withSave_;
};
