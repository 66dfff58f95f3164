#pragma once
// A text as a JSON string, for the few messages written by hand rather than through a JSON library.
#include <string>
#include <string_view>

namespace knickets {

/// `text` in double quotes, with quotes, backslashes and control characters escaped, so that an outside
/// text (an address, a code, an installer's name) cannot break the message around it.
std::string JsonQuoted(std::string_view text);

}  // namespace knickets
