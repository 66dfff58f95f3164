// Writes legacy_message.png: the older paged message box, which nothing in the game opens, on its
// second page; and checks that its next and back buttons turn the pages by touch.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/event_system.hpp"
#include "framework/legacy/ui_generic_message.hpp"
#include "panel_picture_fixture.hpp"
#include "scenery/panels/legacy_message_builder.hpp"

using namespace engine;
using namespace knickets;

namespace {

class LegacyMessagePicture : public PanelPictureTest {
protected:
    LegacyMessagePicture() : PanelPictureTest("Knickets older message") {}

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::RunFrame(false);
    }
    /// A finger on the button, from the screen's top left as the picture shows it.
    static void TapAt(Vec2 fromCentre) {
        const Vec2 at = Vec2{640, 360} + fromCentre;
        Input::FingerDown(0, at);
        Frames(1);
        Input::FingerUp(0, at);
        Frames(60);  // the navigation waits out its animation
    }
};

TEST_F(LegacyMessagePicture, TurnsItsPagesByTouch) {
    Input::Install();
    EventSystem::Install();
    UI_Generic_Message& message = scenery::BuildLegacyMessage(*canvas);
    Frames(2);
    message.SetMessage("Welcome to Pipwick!<page>Tap a shop to play a game.<page>Coins buy figures.", -1, false, false,
                       false, UI_Generic_Message::MessageType::General);
    Frames(2);
    EXPECT_EQ(message.messageText->text, "Welcome to Pipwick!");
    EXPECT_FALSE(message.backButton->Interactable());

    TapAt({250, -140});
    EXPECT_EQ(message.currentPage, 1) << "next turns the page";
    EXPECT_EQ(message.messageText->text, "Tap a shop to play a game.");
    const Image frame = Draw();
    ASSERT_TRUE(frame.SavePng("legacy_message.png"));

    TapAt({-250, -140});
    EXPECT_EQ(message.currentPage, 0) << "back turns it back";
}

}  // namespace
