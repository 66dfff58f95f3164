// Writes speech_bubble.png: Pippa's first words over the sky, with the pointing hand, for a person to
// look at; and checks that the card, its name tag and the hand are on screen where they should be.
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/render_view/knicket_renderer_controller.hpp"
#include "panel_picture_fixture.hpp"
#include "progression/tutorial/speech_bubble_panel.hpp"
#include "progression/tutorial/tutorial_hand_hub.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/panels/speech_bubble_builder.hpp"
#include "scenery/places/character_view.hpp"

using namespace engine;
using namespace knickets;

namespace {

// Puts the speech bubble and the tutorial hand on the picture fixture's canvas and checks them
// after real frames have run. The first test shows two messages with the hand, saves the picture,
// and compares positions and one pixel's colour with what is expected. The second adds the
// character renderer and follows its camera from idle, through drawing into the bubble's view, to
// idle again once the bubble closes. Both wait 60 frames after a change, so that animations have
// ended before anything is measured.
class SpeechBubblePicture : public PanelPictureTest {
protected:
    SpeechBubblePicture() : PanelPictureTest("Knickets bubble") {}

    // The panels are built under the canvas before ReloadAllPanels, so the manager has them to
    // pick up when it runs.
    void SetUp() override {
        PanelPictureTest::SetUp();
        manager = &canvas->Add<PanelManager>();
        bubble = &scenery::BuildSpeechBubblePanel(*canvas);
        hand = &scenery::BuildTutorialHandHub(*canvas);
        manager->ReloadAllPanels();
    }

    // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 50) and (300,
    // 150) give (200, 100). The test uses the result directly as pixel coordinates.
    static Vec2 Middle(const Object& object) {
        Vec3 corners[4];
        object.Get<RectTransform>()->WorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    PanelManager* manager = nullptr;
    SpeechBubblePanel* bubble = nullptr;
    TutorialHandHub* hand = nullptr;
};

TEST_F(SpeechBubblePicture, PippaSpeaksOnAPaperCardWithHerNameOnATag) {
    bubble->ShowMultipleMessages({"TutorialText/NewUser/Text1", "TutorialText/NewUser/Text2"}, RendererCharacter::Pippa,
                                 {});
    hand->Show({0, 0, 0});  // the middle of the screen, where the camera brings what it points at
    for (int i = 0; i < 60; ++i) Engine::RunFrame(false);
    const Image frame = Draw();
    ASSERT_TRUE(frame.SavePng("speech_bubble.png"));

    const Object* card = bubble->Host().Find("Bubble");
    ASSERT_NE(card, nullptr);
    const Vec2 cardMiddle = Middle(*card);
    EXPECT_GT(cardMiddle.y, 0);
    // 360 is half the 720 pixel height, and y grows upwards, so a smaller value is the lower half.
    EXPECT_LT(cardMiddle.y, 360) << "the card sits in the lower half, clear of what the hand points at";
    const Vec2 tag = Middle(*card->Find("NameTag"));
    // Samples 100 pixels left of the tag's centre, to meet the tag's own colour and not the
    // letters of the name.
    EXPECT_TRUE(Near(Pixel(frame, static_cast<int>(tag.x) - 100, static_cast<int>(tag.y)),
                     kit::Colours(kit::Tone::Lemon).main, 0.1f));
    EXPECT_TRUE(hand->IsShown());
    EXPECT_TRUE(Localization::AbsentTerms().empty());
}

TEST_F(SpeechBubblePicture, TheSpeakerIsDrawnIntoThePixelsItsViewCoversAndOnlyWhileItShows) {
    scenery::BuildCharacterRenderer(Root("Characters"));
    Engine::RunFrame(false);
    Object* cameraObject = SceneManager::Active().FindAnywhere("CharacterCamera");
    ASSERT_NE(cameraObject, nullptr);
    auto& characterCamera = *cameraObject->Get<Camera>();
    // A round picks its character when it starts, before anything shows it.
    KnicketRendererController::Instance()->SetCharacter(RendererCharacter::Pippa);
    Engine::RunFrame(false);
    // Two switches are told apart: the camera's object stays active while its Camera component is
    // off, because a character is chosen but no view shows it.
    EXPECT_TRUE(cameraObject->ActiveSelf());
    EXPECT_FALSE(characterCamera.Enabled()) << "no view shows the character yet";

    bubble->ShowSingleMessage("TutorialText/NewUser/Text1", RendererCharacter::Pippa, {});
    for (int i = 0; i < 60; ++i) Engine::RunFrame(false);
    // Fatal on failure, since the size and texture checks below mean nothing unless the camera is
    // drawing.
    ASSERT_TRUE(characterCamera.Enabled());
    const Object* speaker = bubble->Host().Find("CharacterView");
    ASSERT_NE(speaker, nullptr);
    const auto& view = *speaker->Get<RawImage>();
    const Rect drawn = characterCamera.PixelRect();
    EXPECT_EQ(drawn.width, 330) << "one texel to each pixel of the view at 1280x720";
    EXPECT_EQ(drawn.height, 330);
    ASSERT_NE(characterCamera.targetTexture, nullptr);
    EXPECT_EQ(view.texture, characterCamera.targetTexture->ColorTexture());
    // The share of the texture that 330 pixels cover: in a texture 512 wide it would be about
    // 0.645. The same share is expected on both axes, which relies on the texture being square.
    const float part = 330.f / static_cast<float>(characterCamera.targetTexture->Width());
    EXPECT_EQ(view.uvRect, (Rect{0, 0, part, part})) << "the view shows the corner the camera draws";

    bubble->Close();
    for (int i = 0; i < 60; ++i) Engine::RunFrame(false);
    // Either switch being off is enough, the component's or the object's, so the check does not
    // depend on how the drawing is stopped.
    EXPECT_FALSE(characterCamera.Enabled() && cameraObject->ActiveInHierarchy()) << "nothing is drawn once it hides";
}

}  // namespace
