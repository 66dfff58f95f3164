// The tags that texts carry: colours, sizes, line heights, breaks, sprites and links.
#include "engine/text/rich_text.hpp"

#include <gtest/gtest.h>

#include "engine/render/sprites.hpp"
#include "engine/render/ui_fixture.hpp"
#include "engine/text/text.hpp"

using namespace engine;

namespace {
// Keeps the character codes and drops the styles, so a test can compare what is left once the tags
// are gone.
std::u32string Codes(const RichText& r) {
    std::u32string s;
    for (const StyledChar& c : r.chars) s.push_back(c.code);
    return s;
}
}  // namespace

TEST(RichText, TagsStyleTheCharactersAndVanish) {
    const Color base = Color::Hex("#4a2560");
    const RichText r = ParseRichText("a<color=#ff6fae>b<size=50%>c</size></color>d<size=72>e<br>f", base, 36, true);
    // The break tag becomes one '\n' character and takes an index: 'e' is at 4, the break at 5 and
    // 'f' at 6.
    ASSERT_EQ(Codes(r), U"abcde\nf");
    EXPECT_EQ(r.chars[0].color, base);
    EXPECT_EQ(r.chars[1].color, Color::Hex("#ff6fae"));
    EXPECT_FLOAT_EQ(r.chars[2].sizeScale, 0.5f);
    EXPECT_EQ(r.chars[3].color, base) << "closing pops back";
    // 72 against the font size of 36 passed in gives a scale of 2.
    EXPECT_FLOAT_EQ(r.chars[4].sizeScale, 2) << "absolute sizes are relative to the font size";
    EXPECT_FLOAT_EQ(r.chars[6].sizeScale, 2) << "an unclosed size lasts to the end";
}

TEST(RichText, UnknownOrBrokenTagsStayAsWrittenAndPlainTextIgnoresTags) {
    EXPECT_EQ(Codes(ParseRichText("<wave>hi", {}, 36, true)), U"<wave>hi");
    EXPECT_EQ(Codes(ParseRichText("1 < 2", {}, 36, true)), U"1 < 2");
    // The tag's name is known but its colour cannot be read, so the whole tag stays as text.
    EXPECT_EQ(Codes(ParseRichText("<color=pinkish>x", {}, 36, true)), U"<color=pinkish>x");
    EXPECT_EQ(Codes(ParseRichText("<b>bold</b>", {}, 36, true)), U"bold");
    // The last argument switches tags off, so even a known one is kept letter for letter.
    EXPECT_EQ(Codes(ParseRichText("<b>x</b>", {}, 36, false)), U"<b>x</b>");
}

TEST(RichText, SpritesLinksAndLineHeight) {
    const RichText r = ParseRichText("<line-height=85%>Get <sprite name=Gem> <link=shop>here</link>!", {}, 36, true);
    ASSERT_EQ(r.sprites, std::vector<std::string>{"Gem"});
    ASSERT_EQ(r.links, std::vector<std::string>{"shop"});
    // A sprite takes one place, as U+FFFC. "Get " fills 0 to 3, the sprite is at 4, a space at 5,
    // and the link's 'h' at 6.
    EXPECT_EQ(Codes(r), U"Get \uFFFC here!");
    // Sprite and link hold an index into the lists of names above, and -1 means none.
    EXPECT_EQ(r.chars[4].sprite, 0);
    EXPECT_EQ(r.chars[6].link, 0);
    EXPECT_EQ(r.chars.back().link, -1);
    EXPECT_FLOAT_EQ(r.chars[0].lineHeight, 0.85f);
}

TEST(RichText, BadUtf8BecomesReplacementCharacters) {
    // The literal is split because "\xffb" would be read as one longer hex escape. The stray 0xff
    // gives one replacement, and the cut-off three-byte character gives one for each of its two
    // bytes.
    EXPECT_EQ(DecodeUtf8("a\xff"
                         "b\xe3\x81"),
              U"a\uFFFDb\uFFFD\uFFFD");
    EXPECT_EQ(DecodeUtf8("こ"), U"こ");
}

using RichTextDraw = RenderTest;

TEST_F(RichTextDraw, InlineSpriteDrawsAndLinksAreHit) {
    Object& canvas = ScreenCanvas(Root("Canvas"));
    Image gem(16, 16, Color::Hex("#4fd6b0"));
    // Registered under the name the tag uses, before the text is first drawn.
    Text::RegisterSprite("Gem", Sprites::FromTexture(Texture::Create(gem)));
    auto& t = Element(canvas, "Text", {10, 60, 300, 60}).Add<Text>();
    t.text = "Win <sprite name=Gem> <link=more>more</link>";
    t.fontSize = 32;
    t.color = Color::Hex("#4a2560");
    const Image frame = Draw();
    int mint = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) mint += RenderTest::Near(frame.At(x, y), Color::Hex("#4fd6b0")) ? 1 : 0;
    EXPECT_GT(mint, 200) << "the gem picture is drawn inline";

    const PlacedChar* m = nullptr;
    // 'm' occurs only once in the visible text, as the first letter of the link.
    for (const PlacedChar& c : t.Glyphs())
        if (c.code == U'm') m = &c;
    ASSERT_TRUE(m);
    const Vec2 inside{m->box.x + m->box.width / 2, m->box.y + m->box.height / 2};
    EXPECT_EQ(t.LinkAt(inside), "more");
    // The same height but over the 'W', so only the horizontal position takes the point out of the
    // link.
    EXPECT_EQ(t.LinkAt({t.Glyphs()[0].box.x + 2, inside.y}), "");
}
