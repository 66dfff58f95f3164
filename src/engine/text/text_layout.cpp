#include "engine/text/text_layout.hpp"

#include <linebreak.h>

#include <algorithm>
#include <cmath>

#include "engine/text/font.hpp"

namespace engine {

namespace {

constexpr const char* kDefaultFamily = "Fredoka";
constexpr const char* kJapanese = "MPlusRounded";
constexpr const char* kChinese = "ZcoolKuaiLe";
constexpr char32_t kEllipsis = U'\u2026';
constexpr int kAutoSizeSteps = 10;

bool IsKana(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF);
}
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\u00A0' || c == U'\u200B';
}
bool EndsJapaneseSentencePart(char32_t c) {
    return c == U'、' || c == U'。' || c == U'！' || c == U'？' || c == U'!' || c == U'?' || c == U'…';
}

// Japanese written for young children puts a space between phrases. Such a text breaks only at those
// spaces and after its punctuation, never inside a phrase (a phrase wider than the line still breaks
// where it must). Text without spaces breaks between characters, as Japanese usually does.
void KeepJapanesePhrasesWhole(const std::vector<utf32_t>& codes, std::vector<char>& breaks) {
    const bool spaced = std::any_of(codes.begin(), codes.end(), [](utf32_t c) { return c == U' ' || c == U'\u3000'; });
    if (!spaced) return;
    for (size_t i = 0; i < codes.size(); ++i)
        if (breaks[i] == LINEBREAK_ALLOWBREAK && !IsSpace(codes[i]) && !EndsJapaneseSentencePart(codes[i]))
            breaks[i] = LINEBREAK_NOBREAK;
}

struct Item {
    size_t index;
    char32_t code;
    Font* font;
    int pixels;
    float size;     // units
    float advance;  // units
    bool breakAfter, mustBreak;
};

struct Line {
    size_t first = 0, last = 0;  // items [first, last)
    float width = 0;             // without the spaces at its end
    float height = 0, ascent = 0;
};

struct Attempt {
    std::vector<Item> items;
    std::vector<Line> lines;
    float height = 0, widest = 0;
    bool fits = true;
    bool splitWord = false;  // a word wider than the box was broken inside it
};

Attempt Try(const RichText& text, const TextSettings& s, Rect rect, float ppu, float fontSize, Font* main,
            bool japanese, const std::vector<char>& breaks) {
    Attempt a;
    const float unitsPerPixel = 1 / ppu;
    for (size_t i = 0; i < text.chars.size(); ++i) {
        const StyledChar& sc = text.chars[i];
        const float size = fontSize * sc.sizeScale;
        const int pixels = std::max(1, static_cast<int>(std::lround(size * ppu)));
        Item it{
            i, sc.code, nullptr, pixels, size, 0, breaks[i] == LINEBREAK_ALLOWBREAK, breaks[i] == LINEBREAK_MUSTBREAK};
        if (sc.code == U'\n') {
            it.mustBreak = true;
        } else if (sc.code < 0x20 && sc.code != U'\t') {
            // Other control characters (a stray carriage return) take no room, break nothing, draw nothing.
            it.code = U'\u200B';
            it.mustBreak = false;
        } else if (sc.sprite >= 0) {
            it.advance = size * 1.1f;  // a square picture with a little air
        } else {
            it.font = FontFor(sc.code, main, japanese);
            it.advance = it.font ? it.font->Advance(sc.code, pixels) * unitsPerPixel : 0;
        }
        a.items.push_back(it);
    }
    // Greedy lines: a line ends at a forced break, or at the last chance to break before it overflows.
    Line line;
    float x = 0;
    size_t lastBreak = SIZE_MAX;
    auto finish = [&](size_t end) {
        line.last = end;
        line.width = 0;
        float w = 0;
        for (size_t k = line.first; k < end; ++k) {
            w += a.items[k].advance;
            if (!IsSpace(a.items[k].code) && a.items[k].code != U'\n') line.width = w;
        }
        a.lines.push_back(line);
        line = Line{};
        line.first = end;
        x = 0;
        lastBreak = SIZE_MAX;
    };
    for (size_t i = 0; i < a.items.size(); ++i) {
        const Item& it = a.items[i];
        if (s.wrap && x + it.advance > rect.width && x > 0 && !IsSpace(it.code) && it.code != U'\n') {
            if (lastBreak != SIZE_MAX) {
                const size_t end = lastBreak + 1;
                finish(end);
                for (size_t k = end; k < i; ++k) x += a.items[k].advance;
            } else {
                finish(i);  // one word wider than the box: break inside it
                a.splitWord = true;
            }
        }
        x += it.advance;
        if (it.mustBreak && i + 1 < a.items.size()) {
            finish(i + 1);
        } else if (it.mustBreak && it.code == U'\n') {
            finish(i + 1);
            line.first = line.last = a.items.size();
        } else if (it.breakAfter) {
            lastBreak = i;
        }
    }
    if (line.first < a.items.size() || a.lines.empty()) finish(a.items.size());
    // Heights: the tallest character sets the line's height; line-height tags scale it.
    for (Line& l : a.lines) {
        float tallest = 0, scale = 1;
        for (size_t k = l.first; k < l.last; ++k) {
            tallest = std::max(tallest, a.items[k].size);
            scale = text.chars[a.items[k].index].lineHeight;
        }
        if (tallest == 0) tallest = fontSize;
        const int pixels = std::max(1, static_cast<int>(std::lround(tallest * ppu)));
        l.height = (main ? main->LineHeight(pixels) : pixels * 1.2f) * unitsPerPixel * s.lineSpacing * scale;
        l.ascent = (main ? main->Ascender(pixels) : pixels * 0.8f) * unitsPerPixel;
        a.height += l.height;
        a.widest = std::max(a.widest, l.width);
    }
    constexpr float kSlack = 0.01f;
    // A size that only fits by breaking a word in two does not fit: auto size goes smaller first.
    a.fits = a.height <= rect.height + kSlack && (a.widest <= rect.width + kSlack) && !a.splitWord;
    return a;
}

}  // namespace

Font* FontFor(char32_t c, Font* main, bool preferJapanese) {
    if (main && main->Has(c)) return main;
    Font* first = Font::Family(preferJapanese ? kJapanese : kChinese);
    if (first && first->Has(c)) return first;
    Font* second = Font::Family(preferJapanese ? kChinese : kJapanese);
    if (second && second->Has(c)) return second;
    return main ? main : first;
}

TextLayout LayOutText(const RichText& text, const TextSettings& s, Rect rect, float ppu) {
    static const bool ready = [] {
        init_linebreak();
        return true;
    }();
    (void)ready;
    ppu = ppu > 0 ? ppu : 1;
    TextLayout out;
    Font* main = Font::Family(s.family);
    if (!main) main = Font::Family(kDefaultFamily);  // an unknown family still shows words
    std::vector<utf32_t> codes;
    bool japanese = false;
    for (const StyledChar& c : text.chars) {
        codes.push_back(c.code);
        japanese = japanese || IsKana(c.code);
    }
    std::vector<char> breaks(codes.size(), LINEBREAK_NOBREAK);
    if (!codes.empty()) set_linebreaks_utf32(codes.data(), codes.size(), japanese ? "ja" : "en", breaks.data());
    if (japanese) KeepJapanesePhrasesWhole(codes, breaks);

    float fontSize = s.fontSize;
    Attempt a;
    if (s.autoSize) {
        // The largest size between min and max that fits; the smallest when none does.
        float lo = std::min(s.minSize, s.maxSize), hi = std::max(s.minSize, s.maxSize);
        a = Try(text, s, rect, ppu, hi, main, japanese, breaks);
        fontSize = hi;
        if (!a.fits) {
            for (int step = 0; step < kAutoSizeSteps && hi - lo > 0.5f; ++step) {
                const float mid = (lo + hi) / 2;
                if (Try(text, s, rect, ppu, mid, main, japanese, breaks).fits) {
                    lo = mid;
                } else {
                    hi = mid;
                }
            }
            fontSize = std::floor(lo);
            a = Try(text, s, rect, ppu, fontSize, main, japanese, breaks);
        }
    } else {
        a = Try(text, s, rect, ppu, fontSize, main, japanese, breaks);
    }
    out.fontSize = fontSize;
    out.brokenWord = a.splitWord;

    // Lines that do not fit are cut, the last kept one ending in an ellipsis when asked.
    size_t keep = a.lines.size();
    if (s.overflow != TextOverflow::Overflow && a.height > rect.height + 0.01f) {
        float h = 0;
        keep = 0;
        while (keep < a.lines.size() && h + a.lines[keep].height <= rect.height + 0.01f) h += a.lines[keep++].height;
        keep = std::max<size_t>(keep, 1);
        out.truncated = true;
    }
    std::vector<Line> lines(a.lines.begin(), a.lines.begin() + keep);
    // A cut line loses characters from its end until it fits, with room for the ellipsis when asked.
    const int ellipsisPixels = std::max(1, static_cast<int>(std::lround(fontSize * ppu)));
    const float dots =
        main && s.overflow == TextOverflow::Ellipsis ? main->Advance(kEllipsis, ellipsisPixels) / ppu : 0;
    std::vector<bool> dotted(lines.size(), false);
    auto cut = [&](size_t li) {
        Line& l = lines[li];
        auto measure = [&] {
            l.width = 0;
            float w = 0;
            for (size_t k = l.first; k < l.last; ++k) {
                w += a.items[k].advance;
                if (!IsSpace(a.items[k].code)) l.width = w;
            }
        };
        measure();
        while (l.last > l.first && l.width + dots > rect.width) {
            --l.last;
            measure();
        }
        while (l.last > l.first && IsSpace(a.items[l.last - 1].code)) --l.last;
        measure();
        l.width += dots;
        dotted[li] = s.overflow == TextOverflow::Ellipsis;
    };
    if (out.truncated && s.overflow == TextOverflow::Ellipsis && !lines.empty()) cut(lines.size() - 1);
    if (!s.wrap && s.overflow != TextOverflow::Overflow)
        for (size_t li = 0; li < lines.size(); ++li)
            if (lines[li].width > rect.width + 0.01f) {
                cut(li);
                out.truncated = true;
            }

    float blockHeight = 0;
    for (const Line& l : lines) blockHeight += l.height;
    const int column = static_cast<int>(s.alignment) % 3, row = static_cast<int>(s.alignment) / 3;
    float top = rect.y + rect.height;
    if (row == 1) top = rect.y + rect.height / 2 + blockHeight / 2;
    if (row == 2) top = rect.y + blockHeight;
    float y = top;
    out.lineCount = text.chars.empty() ? 0 : static_cast<int>(lines.size());
    out.carets.assign(text.chars.size() + 1, TextCaret{});
    size_t caretsSet = 0;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        // Each baseline sits an ascent below the top of its line.
        const float lineBaseline = y - l.ascent;
        y -= l.height;
        float x = rect.x + (rect.width - l.width) * (column / 2.f);
        for (size_t k = l.first; k < l.last; ++k) {
            const Item& it = a.items[k];
            const StyledChar& sc = text.chars[it.index];
            out.carets[it.index] = {{x, lineBaseline}, l.ascent, l.height, static_cast<int>(li)};
            caretsSet = it.index + 1;
            if (!IsSpace(it.code) && it.code != U'\n') {
                PlacedChar pc{it.index, it.code, it.font,  it.pixels, {x, lineBaseline}, {}, static_cast<int>(li),
                              sc.color, sc.link, sc.sprite};
                if (sc.sprite >= 0) {
                    const float side = it.size;
                    pc.box = {x + (it.advance - side) / 2, lineBaseline - side * 0.2f, side, side};
                } else if (it.font) {
                    const Glyph& g = it.font->Get(it.code, it.pixels);
                    pc.box = {x + g.left / ppu, lineBaseline + (g.top - g.height) / ppu, g.width / ppu, g.height / ppu};
                }
                out.chars.push_back(pc);
            }
            x += it.advance;
        }
        // After the line's last character; the next line's first one moves it on when there is one.
        for (size_t k = caretsSet; k < out.carets.size(); ++k)
            out.carets[k] = {{x, lineBaseline}, l.ascent, l.height, static_cast<int>(li)};
        if (dotted[li] && main) {
            const int pixels = ellipsisPixels;
            const Glyph& g = main->Get(kEllipsis, pixels);
            const Color color = l.last > l.first ? text.chars[a.items[l.last - 1].index].color
                                                 : (text.chars.empty() ? Color{} : text.chars.front().color);
            out.chars.push_back(
                {text.chars.size(),
                 kEllipsis,
                 main,
                 pixels,
                 {x, lineBaseline},
                 {x + g.left / ppu, lineBaseline + (g.top - g.height) / ppu, g.width / ppu, g.height / ppu},
                 static_cast<int>(li),
                 color,
                 -1,
                 -1});
        }
        out.size.x = std::max(out.size.x, l.width);
    }
    out.size.y = blockHeight;
    return out;
}

}  // namespace engine
