// The pages glyphs are drawn into: a page filled to its very last row still sends only its own rows, and a
// page's one byte of coverage a pixel draws exactly as white pixels with that alpha did.
#include "engine/text/glyph_pages.hpp"

#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/render/ui_fixture.hpp"
#include "engine/ui/ui_image.hpp"

using namespace engine;

class GlyphPagesTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        GlyphPages::Clear();
    }
    void TearDown() override {
        GlyphPages::Clear();
        RenderTest::TearDown();
    }
};

TEST_F(GlyphPagesTest, APageFilledToItsLastRowUploadsWithinItself) {
    // 126 pixels and the padding of 2 make 128: eight shelves of eight fill a 1024-pixel page exactly, and
    // the last shelf's padding would lie one row past its edge.
    constexpr int SIDE = 126, PER_PAGE = 64;
    const std::vector<uint8_t> coverage(SIDE * SIDE, 200);
    GlyphPages::Spot first, last;
    for (int i = 0; i < PER_PAGE; ++i) {
        const GlyphPages::Spot spot = GlyphPages::Add(coverage.data(), SIDE, SIDE);
        if (i == 0) first = spot;
        last = spot;
    }
    EXPECT_EQ(first.page, last.page) << "all of them on one page";
    EXPECT_NEAR(last.uv.y, 1.f / 1024, 1e-6f) << "the last one at the page's bottom";
    GlyphPages::Upload();  // the sanitised build sees a read past the page here if the rows are not kept inside
    const GlyphPages::Spot next = GlyphPages::Add(coverage.data(), SIDE, SIDE);
    EXPECT_NE(next.page, last.page) << "a full page hands on to a new one";
    GlyphPages::Upload();
}

TEST_F(GlyphPagesTest, CoverageDrawsAsWhiteWithThatAlphaDid) {
    // Every level of coverage in a 64 x 64 patch, tinted over paper, beside the same patch as white RGBA.
    constexpr int SIDE = 64;
    std::vector<uint8_t> coverage(SIDE * SIDE);
    Image white(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) {
            const uint8_t c = static_cast<uint8_t>((x * 4 + y * 67) % 256);
            coverage[y * SIDE + x] = c;
            white.rgba[(y * SIDE + x) * 4 + 0] = white.rgba[(y * SIDE + x) * 4 + 1] = 255;
            white.rgba[(y * SIDE + x) * 4 + 2] = 255;
            white.rgba[(y * SIDE + x) * 4 + 3] = c;
        }
    const size_t before = Texture::BytesInUse();
    const GlyphPages::Spot spot = GlyphPages::Add(coverage.data(), SIDE, SIDE);
    EXPECT_EQ(Texture::BytesInUse() - before, size_t{1024} * 1024) << "a page is one byte a pixel";
    GlyphPages::Upload();

    Object& canvas = ScreenCanvas(Root("Canvas"));
    AddPanel(canvas, "Paper", {0, 0, kWidth, kHeight}, palette::kPaper);
    auto patch = [&](float x, std::shared_ptr<Texture> texture, Vec4 uv) {
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = std::move(texture);
        sprite->uv = uv;
        sprite->size = Vec2(SIDE);
        auto& image = Element(canvas, "Patch", {x, 40, SIDE, SIDE}).Add<UiImage>();
        image.sprite = sprite;
        image.color = palette::kPink;
    };
    patch(20, spot.page, spot.uv);
    patch(150, Texture::Create(white), {0, 0, 1, 1});
    const Image frame = Draw();

    int differing = 0, inked = 0;
    for (int y = 40; y < 40 + SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) {
            const Color page = Pixel(frame, 20 + x, y), rgba = Pixel(frame, 150 + x, y);
            if (page.r != rgba.r || page.g != rgba.g || page.b != rgba.b) ++differing;
            if (!Near(page, palette::kPaper)) ++inked;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(inked, SIDE * SIDE / 2) << "the patch is drawn at all";
}
