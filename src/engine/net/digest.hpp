#pragma once
// Small encodings for checksums and text-safe bytes.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Digest {
public:
    /// 32 lower-case hex digits.
    static std::string Md5Hex(std::span<const uint8_t> bytes);
    static std::string Md5Hex(std::string_view text);
    static std::string Base64Encode(std::span<const uint8_t> bytes);
    static std::string Base64Encode(std::string_view text);
    /// The bytes, or nothing when the text is not padded Base64.
    static std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);
};

}  // namespace engine
