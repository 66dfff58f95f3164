/*
 * Checks the distance field and the largest circle that fits in a picture against shapes whose
 * answers follow from geometry. Blank makes a clear picture, Disc and Box paint into it, and
 * LargestInscribedCircle then gets it with the same width and height.
 */
#include "distance_field.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using bake::LargestInscribedCircle;

std::vector<uint8_t> Blank(int w, int h) {
    return std::vector<uint8_t>(static_cast<size_t>(w) * h, 0);
}

// Only adds paint, so two discs make one joined shape. At width 40, index 207 is x 7, y 5.
void Disc(std::vector<uint8_t>& a, int w, float cx, float cy, float r) {
    for (size_t i = 0; i < a.size(); ++i) {
        const float x = float(i % w), y = float(i / w);
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) a[i] = 255;
    }
}

void Box(std::vector<uint8_t>& a, int w, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) a[static_cast<size_t>(y) * w + x] = 255;
}

TEST(DistanceField, DistancesMatchPythagoras) {
    const int w = 40, h = 30;
    std::vector<bool> seed(w * h, false);
    seed[5 * w + 7] = true;
    const std::vector<float> d = bake::DistanceTo(seed, w, h, false);
    // From the seed at 7,5 the point 10,9 is 3 across and 4 down, so 5 away.
    for (const auto& [x, y] : {std::pair{7, 5}, {10, 9}, {39, 29}, {0, 0}})
        EXPECT_NEAR(d[y * w + x], std::hypot(x - 7.f, y - 5.f), 1e-3) << x << "," << y;
}

TEST(DistanceField, CentreOfSimpleShapes) {
    struct Case {
        const char* shape;
        float x, y, radius;
    };
    const int w = 120, h = 100;
    // A disc off centre; a wide box (room is half its height); a snowman whose big lower ball wins.
    auto disc = Blank(w, h);
    Disc(disc, w, 70, 40, 25);
    auto box = Blank(w, h);
    // Any centre from x 30 to 90 has room 20 here; the case asks for the middle, x 60.
    Box(box, w, 10, 30, 110, 70);
    auto snowman = Blank(w, h);
    Disc(snowman, w, 60, 28, 14);
    Disc(snowman, w, 60, 66, 26);
    const std::pair<Case, std::vector<uint8_t>*> cases[] = {
        {{"disc", 70, 40, 25}, &disc}, {{"box", 60, 50, 20}, &box}, {{"snowman", 60, 66, 26}, &snowman}};
    for (const auto& [expect, alpha] : cases) {
        const bake::Circle c = LargestInscribedCircle(*alpha, w, h);
        EXPECT_NEAR(c.x, expect.x, 1.5) << expect.shape;
        EXPECT_NEAR(c.y, expect.y, 1.5) << expect.shape;
        EXPECT_NEAR(c.radius, expect.radius, 1.5) << expect.shape;
    }
}

TEST(DistanceField, ShapeTouchingThePictureEdgeHasNoRoomPastIt) {
    const int w = 60, h = 60;
    auto alpha = Blank(w, h);
    Box(alpha, w, 0, 0, 20, 60);  // a band along the left edge, 20 wide
    const bake::Circle c = LargestInscribedCircle(alpha, w, h);
    // If the outside counted as filled, a circle centred on x 0 could reach 20.
    EXPECT_NEAR(c.radius, 10, 1.5);
    EXPECT_NEAR(c.x, 10, 1.5);
}

TEST(DistanceField, EmptyPictureGivesNoRoom) {
    const bake::Circle c = LargestInscribedCircle(Blank(10, 10), 10, 10);
    EXPECT_EQ(c.radius, 0);
}

}  // namespace
