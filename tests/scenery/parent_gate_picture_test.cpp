// Writes parent_gate.png: the grown-ups' gate over a calm backdrop, for a person to look at, and checks
// that the four answers show their colours on screen.
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/gate/parent_gate_panel.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/panel_manager.hpp"
#include "panel_picture_fixture.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/panels/parent_gate_builder.hpp"

using namespace engine;
using namespace knickets;

namespace {

// Sets the gate up alone on the base's canvas, with the manager in place before it is built and
// reloaded after.
class ParentGatePicture : public PanelPictureTest {
protected:
    // No save is asked for, so the base opens no preferences here.
    ParentGatePicture() : PanelPictureTest("Knickets gate") {}

    void SetUp() override {
        PanelPictureTest::SetUp();
        manager = &canvas->Add<PanelManager>();
        gate = &scenery::BuildParentGatePanel(*canvas);
        manager->ReloadAllPanels();
    }

    PanelManager* manager = nullptr;
    ParentGatePanel* gate = nullptr;
};

TEST_F(ParentGatePicture, TheGateShowsFourColouredShapes) {
    // Chosen before the gate is set up, so that its words are fetched in this language.
    Localization::SetCurrentLanguage("Japanese");
    gate->ConfigureParentalAdviceScreen(
        "Terms of Use", "", [] {}, true);
    // Time for the gate to settle before it is drawn.
    for (int i = 0; i < 40; ++i) Engine::RunFrame(false);
    ASSERT_TRUE(Draw().SavePng("parent_gate_japanese.png"));

    Localization::SetCurrentLanguage("English");
    // The gate already carries Japanese words, so it is set up again after the switch to English.
    gate->SetupPanel();
    for (int i = 0; i < 40; ++i) Engine::RunFrame(false);
    const Image frame = Draw();
    ASSERT_TRUE(frame.SavePng("parent_gate.png"));
    // The colour is read from the button itself, so the check holds whichever colours this setup
    // gave out, and it uses the very frame that was saved.
    for (const auto& button : gate->buttons) {
        Vec3 corners[4];
        button->Host().Get<RectTransform>()->WorldCorners(corners);
        // The mean of two opposite corners is the button's middle.
        const int x = static_cast<int>((corners[0].x + corners[2].x) / 2);
        const int y = static_cast<int>((corners[0].y + corners[2].y) / 2);
        EXPECT_TRUE(Near(Pixel(frame, x, y), button->color, 0.08f)) << "a shape in its colour at its button's middle";
    }
    EXPECT_TRUE(Localization::AbsentTerms().empty());
}

}  // namespace
