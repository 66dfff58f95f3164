// Interface elements that something else moves: a 2D body carrying an image across a world canvas.
#include <gtest/gtest.h>

#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "ui_fixture.hpp"

using namespace engine;

class MovedElement : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Physics::Install();
        Time::SetFixedDelta(0.02f);
        // A world canvas a hundred units to the world unit, as a board standing in a room.
        Canvas& canvas = MakeCanvas("Board");
        canvas.mode = Canvas::Mode::World;
        canvas.Host().transform.SetLocalScale(Vec3{0.01f});
        auto& rect = canvas.Host().Add<RectTransform>();
        rect.sizeDelta = {400, 600};
        note = &Box(canvas, "Note", {0, 200}, {60, 60});
        body = &note->Host().Add<Rigidbody2D>();
        body->SetBodyType(BodyType2D::Kinematic);
    }
    RectTransform* note = nullptr;
    Rigidbody2D* body = nullptr;
};

TEST_F(MovedElement, ABodyCarriesAFollowingElementAtItsSpeedInWorldUnits) {
    note->followTransform = true;
    body->SetVelocity({0, -4});  // world units: 400 interface units a second
    RunFrames(30);
    EXPECT_NEAR(note->Host().transform.LocalPosition().y, 200 - 200, 12) << "half a second at 400 a second";
    EXPECT_NEAR(note->anchoredPosition.y, note->Host().transform.LocalPosition().y, 0.01f)
        << "the offset follows, so the layout leaves it be";

    body->SetVelocity({0, 0});
    note->anchoredPosition = {0, 150};  // code that places it still wins
    RunFrames(3);
    EXPECT_NEAR(note->Host().transform.LocalPosition().y, 150, 0.01f);
}

TEST_F(MovedElement, AnElementThatDoesNotFollowIsPutBackByTheLayout) {
    body->SetVelocity({0, -4});
    RunFrames(30);
    EXPECT_NEAR(note->Host().transform.LocalPosition().y, 200, 8);
    EXPECT_EQ(note->anchoredPosition.y, 200);
}
