#pragma once
// What stops a bake: a fault in the content, said as "file:line: what is wrong" so an editor can jump to it.
#include <stdexcept>
#include <string>

namespace bake {

class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws "file:line: what"; a line of 0 leaves the line out (the fault is the whole file).
[[noreturn]] void Fail(const std::string& file, int line, const std::string& what);

}  // namespace bake
