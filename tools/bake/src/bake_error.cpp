/*
 * Builds the message for a content fault and throws it as a BakeError.
 */
#include "bake_error.hpp"

namespace bake {

void Fail(const std::string& file, int line, const std::string& what) {
    if (line > 0) throw BakeError(file + ":" + std::to_string(line) + ": " + what);
    throw BakeError(file + ": " + what);
}

}  // namespace bake
