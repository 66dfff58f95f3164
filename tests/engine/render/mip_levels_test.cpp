// A mipmapped texture's smaller levels are made on this side and sent as pixels: each level the box-filtered
// half of the one above, right way up, down to a single pixel, and sent again whole when the picture changes.
#include "engine/render/mip_levels.hpp"

#include <vector>

#include "engine/render/gl.hpp"
#include "engine/render/texture.hpp"
#include "render_fixture.hpp"

using namespace engine;

namespace {

/// Red climbs to the right, green downwards, blue is a one-pixel checker and alpha drops on the last column:
/// every 2x2 block averages to something of its own.
Image Ramp(int width, int height, int shift = 0) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = image.rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
            p[0] = static_cast<uint8_t>(x * 32 + shift);
            p[1] = static_cast<uint8_t>(y * 64);
            p[2] = (x + y) % 2 ? 255 : 0;
            p[3] = x == width - 1 ? 0 : 255;
        }
    return image;
}

}  // namespace

TEST(MipLevels, EachPixelIsTheRoundedAverageOfItsBlock) {
    const Image half = HalvePicture(Ramp(8, 4));
    ASSERT_EQ(half.width, 4);
    ASSERT_EQ(half.height, 2);
    // The top left block: red 0, 32, 0, 32; green 0, 0, 64, 64; blue a checker; all opaque.
    EXPECT_EQ(std::vector<uint8_t>(half.rgba.begin(), half.rgba.begin() + 4), (std::vector<uint8_t>{16, 32, 128, 255}));
    // The top right block holds the clear column: alpha is averaged straight, colour and all.
    EXPECT_EQ(std::vector<uint8_t>(half.rgba.begin() + 12, half.rgba.begin() + 16),
              (std::vector<uint8_t>{208, 32, 128, 128}));

    struct Case {
        int width, height, halfWidth, halfHeight;
    };
    for (const Case c : {Case{3, 3, 1, 1}, Case{1, 4, 1, 2}, Case{5, 1, 2, 1}, Case{1, 1, 1, 1}}) {
        const Image small = HalvePicture(Ramp(c.width, c.height));
        EXPECT_EQ(small.width, c.halfWidth) << c.width << "x" << c.height;
        EXPECT_EQ(small.height, c.halfHeight) << c.width << "x" << c.height;
        EXPECT_EQ(small.rgba.size(), static_cast<size_t>(c.halfWidth) * c.halfHeight * 4);
    }
    EXPECT_EQ(HalvePicture(Ramp(1, 1)).rgba, Ramp(1, 1).rgba) << "a single pixel stays itself";
}

TEST(MipLevels, APictureReducedToASideIsHalvedUntilItFitsAndAWhiteOneStaysWhite) {
    struct Case {
        int largestSide, width, height;
    };
    for (const Case c : {Case{0, 8, 4}, Case{8, 8, 4}, Case{7, 4, 2}, Case{2, 2, 1}, Case{1, 2, 1}}) {
        SCOPED_TRACE(c.largestSide);
        const Image reduced = ReducePicture(Ramp(8, 4), c.largestSide);
        Image want = Ramp(8, 4);
        while (want.width > c.width) want = HalvePicture(want);
        EXPECT_EQ(reduced.width, c.width);
        EXPECT_EQ(reduced.height, c.height);
        EXPECT_EQ(reduced.rgba, want.rgba) << "a coloured picture is halved as its levels are";
    }
    // A white shape on clear black: its edge averages coverage only, and it is still drawn as white.
    Image shape(4, 4, Color{0, 0, 0, 0});
    for (int y = 0; y < 4; ++y) shape.Set(0, y, Color{1, 1, 1, 1});
    ASSERT_TRUE(shape.IsWhite());
    const Image half = ReducePicture(shape, 2);
    EXPECT_TRUE(half.IsWhite());
    EXPECT_EQ(std::vector<uint8_t>(half.rgba.begin(), half.rgba.begin() + 4),
              (std::vector<uint8_t>{255, 255, 255, 128}));
}

class TextureLevels : public RenderTest {};

TEST_F(TextureLevels, EveryLevelOnTheCardIsTheHalfOfTheOneAbove) {
    auto check = [](const Texture& texture, const Image& picture) {
        Image want = picture;
        for (int level = 0; want.width > 1 || want.height > 1 || level == 0; ++level) {
            if (level > 0) want = HalvePicture(want);
            EXPECT_EQ(ReadLevel(texture, level, want.width, want.height).rgba, want.rgba) << "level " << level;
            if (want.width == 1 && want.height == 1) break;
        }
    };
    const Image first = Ramp(8, 4);
    const auto texture = Texture::Create(first, true, true);
    check(*texture, first);
    // A new picture of the same size replaces every level, not just the largest.
    const Image second = Ramp(8, 4, 7);
    texture->Update(second);
    check(*texture, second);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
