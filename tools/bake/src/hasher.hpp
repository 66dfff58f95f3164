#pragma once
// A 64-bit FNV-1a digest of everything an output is made from. Not for security: only to notice change.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace bake {

class Hasher {
public:
    Hasher& Add(std::string_view bytes);
    Hasher& Add(uint64_t number);
    /// The file's bytes; a missing file adds a marker, so that its appearing counts as a change.
    Hasher& AddFile(const std::filesystem::path& file);
    uint64_t Value() const { return state_; }

private:
    uint64_t state_ = 0xcbf29ce484222325ull;
};

}  // namespace bake
