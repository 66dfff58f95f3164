#pragma once
// Places the characters of a styled text inside a rectangle: line breaks where the language allows
// them (spaces, and between most Japanese and Chinese characters), nine alignments, line spacing,
// auto size, and an ellipsis or a cut when the text does not fit.
#include <string>
#include <vector>

#include "engine/text/rich_text.hpp"
#include "engine/ui/rect.hpp"

namespace engine {

class Font;
struct Sprite;

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
enum class TextOverflow { Overflow, Ellipsis, Truncate };

struct TextSettings {
    std::string family = "Fredoka";
    float fontSize = 36;  // interface units
    TextAlign alignment = TextAlign::TopLeft;
    bool wrap = true;
    float lineSpacing = 1;  // times the font's own line height
    bool autoSize = false;
    float minSize = 18, maxSize = 72;
    TextOverflow overflow = TextOverflow::Overflow;
};

struct PlacedChar {
    size_t index;  // into the styled characters
    char32_t code;
    Font* font;  // the family that draws it (a fallback for Japanese and Chinese)
    int pixels;  // the size it is drawn at, in pixels
    Vec2 pen;    // baseline origin, local units
    Rect box;    // what it covers, local units
    int line;
    Color color;
    int link;
    int sprite;
};

/// Where a text cursor stands before a character: on its line's baseline.
struct TextCaret {
    Vec2 baseline{0};
    float ascent = 0, height = 0;  // of its line, local units
    int line = 0;
};

struct TextLayout {
    std::vector<PlacedChar> chars;  // visible ones: no spaces or breaks
    std::vector<TextCaret> carets;  // one before each styled character, and one after the last
    int lineCount = 0;
    float fontSize = 0;  // the size used (auto size picks it)
    Vec2 size{0};        // of the laid out block
    bool truncated = false;
    bool brokenWord = false;  // a word wider than the box was broken inside it
};

/// `pixelsPerUnit` is how many screen pixels one local unit covers, so glyphs are drawn sharp.
TextLayout LayOutText(const RichText& text, const TextSettings& settings, Rect rect, float pixelsPerUnit);

/// The family that draws `c`: the main one when it can, else Japanese or Chinese, preferring Japanese
/// when the text holds kana.
Font* FontFor(char32_t c, Font* main, bool preferJapanese);

}  // namespace engine
