#pragma once
// Tags a text may carry: <color=#rrggbb> <size=N> <size=N%> <line-height=85%> <br> <b> <sprite name=Gem>
// <link=id>. Closing tags pop back; unclosed ones last to the end. Anything else stays as written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct StyledChar {
    char32_t code = 0;
    Color color{1, 1, 1, 1};
    float sizeScale = 1;   // of the text's font size
    float lineHeight = 1;  // the line's height is multiplied by this
    int link = -1;         // index into RichText::links
    int sprite = -1;       // index into RichText::sprites; the code is U+FFFC then
};

struct RichText {
    std::vector<StyledChar> chars;
    std::vector<std::string> links;
    std::vector<std::string> sprites;
};

/// Decodes UTF-8 (a bad byte becomes U+FFFD) and, when `rich`, reads the tags.
RichText ParseRichText(std::string_view text, Color color, float fontSize, bool rich);

std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
