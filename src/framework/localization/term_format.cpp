/*
 * Replaces blanks in a single pass, so a "{1}" inside an inserted value is not expanded. Only one
 * digit counts: "{10}" stays as written.
 */
#include "framework/localization/term_format.hpp"

namespace knickets {

std::string FormatTerm(const std::string& text, const std::vector<std::string>& values) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool blank =
            text[i] == '{' && i + 2 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9' && text[i + 2] == '}';
        const size_t n = blank ? size_t(text[i + 1] - '0') : 0;
        if (blank && n < values.size()) {
            out += values[n];
            // Skips the digit; the loop's own step passes the brace.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace knickets
