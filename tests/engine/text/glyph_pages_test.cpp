// The pages glyphs are drawn into: a page filled to its very last row still sends only its own rows.
#include "engine/text/glyph_pages.hpp"

#include <vector>

#include "engine/render/render_fixture.hpp"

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
