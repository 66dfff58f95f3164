/*
 * Turns text into a quoted JSON string, escaping quotes, backslashes and control characters and
 * copying other bytes as they are, so UTF-8 sequences pass through whole.
 */
#include "framework/util/json_text.hpp"

namespace knickets {

std::string JsonQuoted(std::string_view text) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out = "\"";
    out.reserve(text.size() + 2);
    // The bytes must be unsigned: as a negative char, a UTF-8 byte would pass the c < 0x20 test
    // and be escaped.
    for (const unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += HEX[c >> 4];
                    out += HEX[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

}  // namespace knickets
