/*
 * Turns UTF-8 text into code points and then into a flat list of characters, each stamped with the
 * style in force where it stands. Styles live on stacks: an opening tag pushes, its closing tag
 * pops, and a character copies the tops. Links and sprites go into side lists that characters
 * refer to by index. Tags are matched on decoded code points, not on bytes.
 */
#include "engine/text/rich_text.hpp"

#include <charconv>
#include <optional>

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte gives the number of continuation bytes, or -1 when it cannot start a
        // character. A sequence cut off by the end of the text is turned away below too, before
        // the inner loop could read past the end.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + extra >= text.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // Drops the length bits of the lead byte. For E2 82 AC, extra is 2: 0xE2 & 0x0F is 2, the
        // next byte makes 0x82 and the last 0x20AC, the euro sign.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(text[i + k]);
            if ((n & 0xC0) != 0x80) ok = false;
            c = c << 6 | (n & 0x3F);
        }
        out.push_back(ok ? c : U'\uFFFD');
        // After a broken sequence only its first byte is skipped, so a good character right behind
        // it is still read.
        i += ok ? extra + 1 : 1;
    }
    return out;
}

namespace {

std::optional<float> Number(std::string_view s) {
    float v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number must fill the whole view: "18" passes, while "18px" and an empty value give
    // nothing.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

std::string_view Unquote(std::string_view s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

std::optional<Color> ParseColor(std::string_view s) {
    s = Unquote(s);
    if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return std::nullopt;
    for (char c : s.substr(1))
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    return Color::Hex(s);
}

// Each stack starts with the base style at the bottom, which closing tags never remove, so back()
// is valid even after a stray closing tag. Sizes are factors of the font size; link -1 means none.
struct Styles {
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<float> lineHeights;
    std::vector<int> links;
};

}  // namespace

RichText ParseRichText(std::string_view text, Color color, float fontSize, bool rich) {
    RichText out;
    const std::u32string codes = DecodeUtf8(text);
    Styles st{{color}, {1}, {1}, {-1}};
    auto emit = [&](char32_t c, int sprite = -1) {
        out.chars.push_back({c, st.colors.back(), st.sizes.back(), st.lineHeights.back(), st.links.back(), sprite});
    };
    for (size_t i = 0; i < codes.size(); ++i) {
        const char32_t c = codes[i];
        if (!rich || c != U'<') {
            emit(c);
            continue;
        }
        const size_t close = codes.find(U'>', i);
        if (close == std::u32string::npos) {
            emit(c);
            continue;
        }
        std::string tag;
        bool ascii = true;
        for (size_t k = i + 1; k < close; ++k) {
            if (codes[k] > 0x7F) ascii = false;
            tag.push_back(static_cast<char>(codes[k]));
        }
        if (!ascii) {
            emit(c);
            continue;
        }
        const std::string_view t = tag;
        const size_t eq = t.find('=');
        const std::string_view name = t.substr(0, std::min(eq, t.find(' ')));
        const std::string_view value = eq == std::string_view::npos ? std::string_view{} : Unquote(t.substr(eq + 1));
        bool known = true;
        auto pop = [](auto& stack) {
            if (stack.size() > 1) stack.pop_back();
        };
        if (name == "br") {
            emit(U'\n');
        } else if (name == "b" || name == "/b" || name == "i" || name == "/i") {
            // one weight, no slant: the tags are accepted and change nothing
        } else if (name == "color") {
            if (auto col = ParseColor(value)) {
                st.colors.push_back(*col);
            } else {
                known = false;
            }
        } else if (name == "/color") {
            pop(st.colors);
        } else if (name == "size") {
            const bool percent = !value.empty() && value.back() == '%';
            const auto n = Number(percent ? value.substr(0, value.size() - 1) : value);
            if (n && fontSize > 0) {
                // A percentage is taken of the base, not of the enclosing tag: 50% inside 200%
                // gives 0.5. A plain number is divided by the font size, so 18 at font size 36
                // also gives 0.5.
                st.sizes.push_back(percent ? st.sizes.front() * *n / 100 : *n / fontSize);
            } else {
                known = false;
            }
        } else if (name == "/size") {
            pop(st.sizes);
        } else if (name == "line-height") {
            const bool percent = !value.empty() && value.back() == '%';
            const auto n = Number(percent ? value.substr(0, value.size() - 1) : value);
            if (n) {
                st.lineHeights.push_back(percent ? *n / 100 : (fontSize > 0 ? *n / fontSize : 1));
            } else {
                known = false;
            }
        } else if (name == "/line-height") {
            pop(st.lineHeights);
        } else if (name == "link") {
            out.links.emplace_back(value);
            st.links.push_back(static_cast<int>(out.links.size() - 1));
        } else if (name == "/link") {
            pop(st.links);
        } else if (name == "sprite") {
            const size_t at = t.find("name=");
            if (at == std::string_view::npos) {
                known = false;
            } else {
                std::string_view n = t.substr(at + 5);
                n = Unquote(n.substr(0, n.find(' ')));
                out.sprites.emplace_back(n);
                emit(U'\uFFFC', static_cast<int>(out.sprites.size() - 1));
            }
        } else {
            known = false;
        }
        if (!known) {
            // Only the '<' is emitted, and reading resumes right behind it. In "<3 <b>" the first
            // try sees the tag "3 <b" and fails, yet the real tag further on is still found.
            emit(c);
            continue;
        }
        i = close;
    }
    return out;
}

}  // namespace engine
