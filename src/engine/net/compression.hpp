#pragma once
// gzip streams in memory (RFC 1952). Inflating reports damaged or cut-off input as a failure.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Compression {
public:
    static std::vector<uint8_t> Gzip(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> Gzip(std::string_view text);
    /// The inflated bytes, or nothing when the stream is damaged, ends early or would grow past `maxBytes`
    /// (a few bytes from outside can inflate to gigabytes).
    static std::optional<std::vector<uint8_t>> Gunzip(std::span<const uint8_t> bytes, size_t maxBytes = SIZE_MAX);
    static std::optional<std::string> GunzipToString(std::span<const uint8_t> bytes, size_t maxBytes = SIZE_MAX);
    /// Bytes kept packed in memory (zlib, at its fastest): pictures that are seldom shown, not files.
    static std::vector<uint8_t> Pack(std::span<const uint8_t> bytes);
    /// Fills `out` from what Pack made of exactly that many bytes; false when they do not match.
    static bool Unpack(std::span<const uint8_t> packed, std::span<uint8_t> out);
    /// A gzip stream starts with 1F 8B, whatever the headers around it claim.
    static bool LooksGzipped(std::span<const uint8_t> bytes) {
        return bytes.size() >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B;
    }
};

}  // namespace engine
