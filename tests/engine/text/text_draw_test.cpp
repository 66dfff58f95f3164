// Text puts ink where its layout says: inside its box, wrapped, aligned, outlined, and in Japanese
// and Chinese glyphs rather than empty boxes.
#include "engine/text/text.hpp"

#include <functional>
#include <utility>

#include "engine/render/ui_fixture.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/text/font.hpp"

using namespace engine;
using namespace palette;

namespace {

/// The box of pixels that differ from the paper, in screen pixels from the bottom left.
struct Ink {
    // The limits start inside out, so the first pixel found sets all four. With no ink they stay
    // that way, so check Any before trusting them.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1, count = 0;
    bool Any() const { return count > 0; }
};
// Gathers the bounds and the number of pixels that differ from the background. A lower tolerance
// lets fainter marks count as ink.
Ink InkOf(const Image& frame, Color background = kPaper, float tolerance = 0.1f) {
    Ink ink;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            // Image rows run from the top while the result counts from the bottom, so y is
            // flipped: in a frame 180 high, y 0 reads row 179.
            const Color c = frame.At(x, frame.height - 1 - y);
            // The three channel differences are summed, so 0.04 in each makes 0.12 and counts as
            // ink at the default tolerance of 0.1.
            if (std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b) < tolerance)
                continue;
            ++ink.count;
            ink.minX = std::min(ink.minX, x);
            ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y);
            ink.maxY = std::max(ink.maxY, y);
        }
    return ink;
}
// Only the number matters here and not the place, so the rows need no flipping.
int CountNear(const Image& frame, Color want, float tolerance = 0.08f) {
    int n = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (RenderTest::Near(frame.At(x, y), want, tolerance)) ++n;
    return n;
}

}  // namespace

class TextDraw : public RenderTest {
protected:
    // The canvas is made on the first call and shared by later ones. Each call adds another text
    // to it, so a test that loops must destroy the old one, or its ink is counted with the next.
    Text& Words(const std::string& words, Rect box, float size = 24) {
        if (!canvas_) canvas_ = &ScreenCanvas(Root("Canvas"));
        auto& t = Element(*canvas_, "Text", box).Add<Text>();
        t.text = words;
        t.fontSize = size;
        t.color = kInk;
        return t;
    }
    Object* canvas_ = nullptr;
};

TEST_F(TextDraw, InkStaysInsideItsBoxForEveryAlignment) {
    struct Case {
        TextAlign align;
        int column, row;  // 0 left/top, 1 centre, 2 right/bottom
    };
    const Rect box{40, 30, 240, 120};
    for (const Case& c :
         {Case{TextAlign::TopLeft, 0, 0}, Case{TextAlign::Center, 1, 1}, Case{TextAlign::BottomRight, 2, 2},
          Case{TextAlign::Top, 1, 0}, Case{TextAlign::Left, 0, 1}, Case{TextAlign::Bottom, 1, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.align));
        Text& t = Words("Hello", box);
        t.alignment = c.align;
        const Ink ink = InkOf(Draw());
        ASSERT_TRUE(ink.Any());
        // One pixel of slack allows for the soft edges of the letters.
        EXPECT_GE(ink.minX, box.x - 1);
        EXPECT_LE(ink.maxX, box.x + box.width + 1);
        EXPECT_GE(ink.minY, box.y - 6);  // descenders may dip a little
        EXPECT_LE(ink.maxY, box.y + box.height + 1);
        const float cx = (ink.minX + ink.maxX) / 2.f, cy = (ink.minY + ink.maxY) / 2.f;
        // The ink's centre need only fall in the right part of the box. For the left column that
        // is 40 + 240 * 0.2 = 88, give or take 48.
        const float wantX = box.x + box.width * (c.column == 0 ? 0.2f : c.column == 1 ? 0.5f : 0.8f);
        // y grows upwards, so the top row has the large share: 30 + 120 * 0.85 = 132, give or take
        // 24.
        const float wantY = box.y + box.height * (c.row == 0 ? 0.85f : c.row == 1 ? 0.5f : 0.15f);
        EXPECT_NEAR(cx, wantX, box.width * 0.2f);
        EXPECT_NEAR(cy, wantY, box.height * 0.2f);
        Destroy(t.Host());
        RunFrames(1);
    }
}

TEST_F(TextDraw, LongTextWrapsIntoMoreLinesWithinTheWidth) {
    Text& t = Words("The quick pink fox jumps over the lazy lemon cake", {20, 20, 150, 150});
    const Ink ink = InkOf(Draw());
    EXPECT_GE(t.LineCount(), 3);
    // Ink is measured on the screen, where the box ends at 20 + 150 = 170. One pixel is allowed
    // over.
    EXPECT_LE(ink.maxX, 171);
    EXPECT_GT(ink.maxY - ink.minY, 2 * 24) << "several lines tall";
    // Glyph boxes are measured from the text's own left edge, so the limit here is 150 plus one,
    // without the 20 of the screen position.
    for (const PlacedChar& c : t.Glyphs()) EXPECT_LE(c.box.x + c.box.width, 151.f) << char(c.code);

    t.wrap = false;
    // Lays the text out at once, so the line count can be read without drawing a frame.
    t.ForceMeshUpdate();
    EXPECT_EQ(t.LineCount(), 1);

    // Japanese has no spaces: lines break between characters.
    t.wrap = true;
    t.text = "きょうはとてもいいてんきですね";
    t.ForceMeshUpdate();
    EXPECT_GE(t.LineCount(), 3);
    for (const PlacedChar& c : t.Glyphs()) EXPECT_LE(c.box.x + c.box.width, 151.f);

    // Written with spaces between phrases, as for children, it breaks only at the spaces.
    t.text = "あおいろの そらと しろい くも";
    t.ForceMeshUpdate();
    EXPECT_GE(t.LineCount(), 2);
    const std::vector<PlacedChar>& glyphs = t.Glyphs();
    for (size_t i = 1; i < glyphs.size(); ++i) {
        // Only pairs of neighbours on different lines matter, since a line was broken between
        // them.
        if (glyphs[i].line == glyphs[i - 1].line) continue;
        // The space may or may not have a glyph of its own beside the break, so the last letter of
        // a phrase is accepted as well.
        EXPECT_TRUE(glyphs[i - 1].code == U' ' || glyphs[i].code == U' ' || glyphs[i - 1].code == U'の' ||
                    glyphs[i - 1].code == U'い' || glyphs[i - 1].code == U'と')
            << "a phrase was broken before " << static_cast<uint32_t>(glyphs[i].code);
    }
}

TEST_F(TextDraw, ForcedBreaksAndBrTagsStartNewLines) {
    Text& t = Words("one\ntwo<br>three", {0, 0, 300, 180});
    t.ForceMeshUpdate();
    EXPECT_EQ(t.LineCount(), 3);
    // Starts above any real line, and the line number starts at -1, so the first glyph always
    // opens a line and passes.
    float lastY = 1e9f;
    int line = -1;
    for (const PlacedChar& c : t.Glyphs())
        if (c.line != line) {
            EXPECT_LT(c.pen.y, lastY) << "each line lower than the one before";
            lastY = c.pen.y;
            line = c.line;
        }
    // Split in two because "\x01b" would be read as a single hex escape. The carriage return must
    // neither draw nor start a line, which leaves just the two letters.
    t.text =
        "a\r\x01"
        "b";
    t.ForceMeshUpdate();
    EXPECT_EQ(t.Glyphs().size(), 2u) << "control characters draw nothing";
    EXPECT_EQ(t.LineCount(), 1);
}

TEST_F(TextDraw, OutlineColourAppearsAroundTheLetters) {
    Text& t = Words("Ooo", {20, 20, 280, 140}, 64);
    t.color = kPaper.WithAlpha(1);
    t.color = kLemon;
    t.outlineColor = kPink;
    // The outline colour is already set, so this checks that a width of 0 draws none of it.
    t.outlineWidth = 0;
    const Image plain = Draw();
    EXPECT_EQ(CountNear(plain, kPink), 0);
    t.outlineWidth = 4;
    // No frame is run between the two draws, so the text is marked for redrawing by hand.
    t.SetDirty();
    const Image outlined = Draw();
    EXPECT_GT(CountNear(outlined, kPink), 300) << "a ring of outline colour";
    EXPECT_GT(CountNear(outlined, kLemon), 300) << "the letters stay on top";
    // The outline adds ink outside the letters rather than only recolouring their edges.
    EXPECT_GT(InkOf(outlined).count, InkOf(plain).count);
}

TEST_F(TextDraw, ShadowFallsBelowAndRightOfTheLetters) {
    Text& t = Words("I", {100, 40, 120, 100}, 80);
    t.alignment = TextAlign::Center;
    const Ink plain = InkOf(Draw());
    t.shadow = true;
    // y grows upwards, so -6 moves the shadow down.
    t.shadowOffset = {6, -6};
    t.SetDirty();
    // A lower tolerance than for the plain letter, so that a pale shadow still counts as ink.
    const Ink shadowed = InkOf(Draw(), kPaper, 0.05f);
    // More than 3 of the 6 pixels must show, which leaves room for soft edges.
    EXPECT_GT(shadowed.maxX, plain.maxX + 3);
    EXPECT_LT(shadowed.minY, plain.minY - 3);
}

TEST_F(TextDraw, JapaneseAndChineseDrawRealGlyphs) {
    // A missing glyph is an empty box: the same shape for every character. Real ones differ.
    struct Case {
        const char* words;
        const char* family;
    };
    // Kanji shared with Chinese still come from the Japanese family when the text holds kana.
    for (const Case& c :
         {Case{"こんにちは", "MPlusRounded"}, Case{"你好世界", "ZcoolKuaiLe"}, Case{"日本のお店", "MPlusRounded"}}) {
        SCOPED_TRACE(c.words);
        Text& t = Words(c.words, {10, 40, 300, 100}, 48);
        t.ForceMeshUpdate();
        // Two glyphs are needed for the comparison of widths below.
        ASSERT_GE(t.Glyphs().size(), 2u);
        // The family is settled for the text as a whole: in the third case the kana の and お make
        // the kanji beside them come from the Japanese family too.
        for (const PlacedChar& g : t.Glyphs()) EXPECT_EQ(g.font->Name(), c.family);
        EXPECT_NE(t.Glyphs()[0].box.width, t.Glyphs()[1].box.width);
        EXPECT_TRUE(InkOf(Draw()).Any());
        Destroy(t.Host());
        RunFrames(1);
    }
    Font* japanese = Font::Family("MPlusRounded");
    Font* chinese = Font::Family("ZcoolKuaiLe");
    ASSERT_TRUE(japanese && chinese);
    EXPECT_TRUE(japanese->Has(U'こ'));
    EXPECT_TRUE(chinese->Has(U'你'));
    EXPECT_FALSE(Font::Family("Fredoka")->Has(U'你'));
    // The Chinese slices list the Japanese form of 規 but draw none: a kanji-only Japanese title needs it.
    EXPECT_FALSE(chinese->Has(U'規'));
    Text& title = Words("利用規約", {10, 40, 300, 100}, 48);
    title.ForceMeshUpdate();
    // Asks only that each glyph's font really has the character, whichever family it came from.
    for (const PlacedChar& g : title.Glyphs()) EXPECT_TRUE(g.font->Has(g.code)) << "no empty box";
    Destroy(title.Host());

    Text& unknown = Words("Still here", {10, 40, 300, 100}, 32);
    unknown.font = "NoSuchFamily";
    unknown.ForceMeshUpdate();
    ASSERT_FALSE(unknown.Glyphs().empty());
    EXPECT_EQ(unknown.Glyphs()[0].font->Name(), "Fredoka") << "an unknown family falls back to the game's type";
}

TEST_F(TextDraw, AutoSizeShrinksToFitAndGrowsToTheMaximum) {
    Text& t = Words("A rather long sentence for a small box", {0, 0, 120, 60});
    t.autoSize = true;
    t.minSize = 8;
    t.maxSize = 60;
    t.ForceMeshUpdate();
    const float shrunk = t.FontSizeUsed();
    EXPECT_LT(shrunk, 30);
    EXPECT_GE(shrunk, 8);
    // The text must fit the height of 60 as well as the width, again with one unit of slack.
    for (const PlacedChar& c : t.Glyphs()) EXPECT_LE(c.box.y + c.box.height, 61.f);
    t.text = "Hi";
    t.maxSize = 40;
    t.ForceMeshUpdate();
    // An exact match: when the largest size fits, it is used as it is and not approached by a
    // search that stops just short.
    EXPECT_EQ(t.FontSizeUsed(), 40) << "a short word takes the largest size";
}

TEST_F(TextDraw, AutoSizeShrinksALongWordRatherThanBreakIt) {
    // One long word in a box two lines high: at the largest size it would only fit broken in two.
    Text& t = Words("Personalizaciones", {0, 0, 160, 80});
    t.autoSize = true;
    t.minSize = 8;
    t.maxSize = 30;
    t.ForceMeshUpdate();
    // The box has the height for two lines, so only the rule against breaking words can bring the
    // size below 30 here.
    EXPECT_EQ(t.LineCount(), 1) << "shrunk to one line, size " << t.FontSizeUsed();
    EXPECT_LT(t.FontSizeUsed(), 30);
    for (const PlacedChar& c : t.Glyphs()) EXPECT_LE(c.box.x + c.box.width, 161.f);

    // Wrapping at a space is no reason to shrink: two lines at the full 30 are kept.
    t.text = "Dos palabras";  // words that fit on two lines keep the largest size that does
    t.ForceMeshUpdate();
    EXPECT_EQ(t.LineCount(), 2);
    EXPECT_EQ(t.FontSizeUsed(), 30);

    t.minSize = 20;  // too long even at the smallest size: broken there, as before
    t.text = "Superlongwordthatnevereverfits";
    t.ForceMeshUpdate();
    // The size stops at minSize even though the word does not fit, and only then is the word
    // broken over several lines.
    EXPECT_EQ(t.FontSizeUsed(), 20);
    EXPECT_GT(t.LineCount(), 1);
}

TEST_F(TextDraw, EllipsisEndsTextThatDoesNotFit) {
    // The box is 30 high and the font size 24, so there is room for one line only and the rest
    // must be cut.
    Text& t = Words("one two three four five six seven eight nine ten", {0, 0, 120, 30});
    t.overflow = TextOverflow::Ellipsis;
    t.ForceMeshUpdate();
    EXPECT_EQ(t.LineCount(), 1);
    ASSERT_FALSE(t.Glyphs().empty());
    EXPECT_EQ(t.Glyphs().back().code, U'\u2026');
    // The ellipsis itself has to fit, so letters must give way to it.
    EXPECT_LE(t.Glyphs().back().box.x + t.Glyphs().back().box.width, 121.f);
}

TEST_F(TextDraw, CaretsStandBetweenCharactersAndATapFindsTheNearest) {
    Text& t = Words("ab cd\nef", {0, 0, 300, 180});
    // With tags off, a caret index counts the characters of the text exactly as written.
    t.rich = false;
    t.ForceMeshUpdate();
    // Caret n stands before character n: 0 before 'a', 1 before 'b', 2 before the space and 3
    // before 'c'.
    const TextCaret a = t.CaretAt(0), b = t.CaretAt(1), space = t.CaretAt(2), c = t.CaretAt(3);
    EXPECT_EQ(a.line, 0);
    EXPECT_LT(a.baseline.x, b.baseline.x);
    EXPECT_LT(space.baseline.x, c.baseline.x) << "a space has a width of its own";
    // The break is character 5, so caret 6 stands before 'e', and the end of the text is caret 8.
    EXPECT_EQ(t.CaretAt(6).line, 1) << "after the break, on the next line";
    EXPECT_LT(t.CaretAt(6).baseline.y, a.baseline.y);
    EXPECT_EQ(t.CaretAt(99).line, 1) << "past the end is the end";
    EXPECT_GT(t.CaretAt(99).baseline.x, t.CaretAt(6).baseline.x);

    // One unit to the right of caret 1 is still nearer to it than to caret 2.
    EXPECT_EQ(t.CaretIndexAt({b.baseline.x + 1, a.baseline.y + 5}), 1u);
    // A point left of the text gives the first caret of the line at that height.
    EXPECT_EQ(t.CaretIndexAt({-50, a.baseline.y + 5}), 0u);
    EXPECT_EQ(t.CaretIndexAt({500, t.CaretAt(6).baseline.y}), 8u) << "right of the last line: its end";
}

TEST_F(TextDraw, OneLineTextCutsAtTheRightEdgeWithoutWrapping) {
    for (TextOverflow mode : {TextOverflow::Ellipsis, TextOverflow::Truncate}) {
        Text& t = Words("A very long name for a small label", {0, 0, 100, 60});
        // The box is high enough for a second line, so with wrapping off it is the width alone
        // that cuts the text.
        t.wrap = false;
        t.overflow = mode;
        t.ForceMeshUpdate();
        ASSERT_FALSE(t.Glyphs().empty());
        // Compares two truths: the ellipsis must be there in the one mode and must be absent in
        // the other.
        EXPECT_EQ(t.Glyphs().back().code == U'\u2026', mode == TextOverflow::Ellipsis);
        for (const PlacedChar& c : t.Glyphs()) EXPECT_LE(c.box.x + c.box.width, 101.f);
        Destroy(t.Host());
        RunFrames(1);
    }
}

TEST_F(TextDraw, AFieldSetInPlaceRedrawsAtTheNextFrameAndAnUnchangedTextDoesNot) {
    Text& t = Words("Hello", {40, 30, 240, 120});
    // A first frame and draw settle the text, so the versions compared below start from a finished
    // state.
    RunFrames(1);
    Draw();
    // The changes act on the same text and pile up from one round to the next. Each writes a field
    // directly and never calls SetDirty, because noticing that is what is tested.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"words", [&] { t.text = "Hello|"; }},
        {"font size", [&] { t.fontSize = 30; }},
        {"alpha", [&] { t.color.a = 0.5f; }},
        {"outline", [&] { t.outlineWidth = 2; }},
        {"wrap", [&] { t.wrap = !t.wrap; }},
        {"alignment", [&] { t.alignment = TextAlign::Center; }},
        {"box", [&] { t.Host().Get<RectTransform>()->sizeDelta.x += 10; }},
        {"shadow offset", [&] { t.shadowOffset.x += 2; }},
        {"shadow colour", [&] { t.shadowColor.g = 0.9f; }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // The version is read before two idle frames, so a text that redraws without cause is
        // caught as well as one that misses a change.
        const uint64_t drawn = t.Version();
        RunFrames(2);
        EXPECT_EQ(t.Version(), drawn) << "nothing changed, nothing to redraw";
        change();
        // A single frame must be enough for the change to be noticed.
        RunFrames(1);
        EXPECT_GT(t.Version(), drawn);
        Draw();
    }
}

TEST_F(TextDraw, APlacesManyGlyphPagesStartAfreshWhenItGoesAndTheTextThatStaysDrawsAsBefore) {
    Words("Hello", {40, 30, 240, 120});
    const Ink before = InkOf(Draw());
    ASSERT_TRUE(before.Any());
    // A place with big letters: a few dozen of them fill page after page.
    SceneManager::Register("BigLetters", [](Scene& scene) { scene.CreateRoot("Nothing"); });
    // Additive, so the scene with the text stays loaded beside the new one.
    Scene& place = SceneManager::Load("BigLetters", LoadMode::Additive);
    Font* font = Font::Family("Fredoka");
    ASSERT_TRUE(font);
    // Stops as soon as there are five pages, or at 'z' after 58 characters. The assertion below
    // makes sure the pages really did fill up.
    for (char32_t c = U'A'; c <= U'z' && Font::GlyphPageCount() <= 4; ++c) font->Get(c, 400, 6);
    ASSERT_GT(Font::GlyphPageCount(), 4u);
    SceneManager::Unload(place);
    // Counted before anything is drawn again, so it is the unloading alone that empties the pages.
    EXPECT_EQ(Font::GlyphPageCount(), 0u) << "the pages start afresh once the place has gone";
    const Ink after = InkOf(Draw());
    EXPECT_EQ(after.count, before.count) << "the letters are drawn again, the same";
    EXPECT_EQ(after.minX, before.minX);
    EXPECT_EQ(after.maxY, before.maxY);
    // Only the letters still in use come back, and they fit on one page.
    EXPECT_EQ(Font::GlyphPageCount(), 1u);
}
