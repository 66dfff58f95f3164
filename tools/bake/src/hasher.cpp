/*
 * Folds text, numbers and file contents byte by byte into one running 64-bit FNV-1a state, so the
 * order of the calls is part of the result.
 */
#include "hasher.hpp"

#include <fstream>
#include <vector>

namespace bake {

namespace {
constexpr uint64_t FNV_PRIME = 0x100000001b3ull;
}

Hasher& Hasher::Add(std::string_view bytes) {
    for (const char c : bytes) {
        state_ ^= static_cast<uint8_t>(c);
        state_ *= FNV_PRIME;
    }
    // The length closes each piece, so ("ab","c") and ("a","bc") differ.
    return Add(static_cast<uint64_t>(bytes.size()));
}

// The low byte goes in first, so the digest does not depend on the machine's byte order.
Hasher& Hasher::Add(uint64_t number) {
    for (int i = 0; i < 8; ++i) {
        state_ ^= (number >> (i * 8)) & 0xff;
        state_ *= FNV_PRIME;
    }
    return *this;
}

Hasher& Hasher::AddFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Add(std::string_view("<missing>"));
    std::vector<char> buffer(1 << 16);
    // The last, short read fails yet still delivers bytes, which is why gcount is asked too. Each
    // chunk is closed by its own length, so another buffer size would alter the digests of large
    // files.
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
        Add(std::string_view(buffer.data(), static_cast<size_t>(in.gcount())));
    }
    return *this;
}

}  // namespace bake
