// What shows through a picture taken over black and over white.
#include <gtest/gtest.h>

#include "framework/capture/transparent_screen_shot.hpp"

namespace {

using engine::Color;
using knickets::QFTransparentScreenShot;

TEST(TransparentScreenShot, TheDifferenceBetweenBlackAndWhiteIsTheAlpha) {
    // The expected values follow alpha = 1 - (white - black) and colour = black / alpha. For the
    // red: 1 - (1 - 0.5) = 0.5, then 0.5 / 0.5 = 1. With nothing there the difference is 1 and
    // alpha 0, where no division is possible, so the colour is expected as zero.
    const struct {
        const char* what;
        Color overBlack, overWhite, want;
    } cases[] = {
        {"opaque: the colour itself", {0.4f, 0.2f, 0.9f, 1}, {0.4f, 0.2f, 0.9f, 1}, {0.4f, 0.2f, 0.9f, 1}},
        {"half see-through red", {0.5f, 0, 0, 1}, {1, 0.5f, 0.5f, 1}, {1, 0, 0, 0.5f}},
        {"nothing there", {0, 0, 0, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const Color got = QFTransparentScreenShot::GetColor(c.overBlack, c.overWhite);
        EXPECT_NEAR(got.r, c.want.r, 1e-5f) << c.what;
        EXPECT_NEAR(got.g, c.want.g, 1e-5f) << c.what;
        EXPECT_NEAR(got.b, c.want.b, 1e-5f) << c.what;
        EXPECT_NEAR(got.a, c.want.a, 1e-5f) << c.what;
    }
    EXPECT_FLOAT_EQ(QFTransparentScreenShot::GetAlpha(0.25f, 0.75f), 0.5f);
}

}  // namespace
