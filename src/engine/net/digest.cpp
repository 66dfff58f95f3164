/*
 * Computes MD5 checksums as hex and converts bytes to and from Base64, using OpenSSL's one-shot
 * calls. The text versions view their characters as bytes and pass them on.
 */
#include "engine/net/digest.hpp"

#include <openssl/evp.h>

namespace engine {

std::string Digest::Md5Hex(std::span<const uint8_t> bytes) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), md, &size, EVP_md5(), nullptr);
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        // High half first: byte 0x3F becomes "3f".
        out += HEX[md[i] >> 4];
        out += HEX[md[i] & 15];
    }
    return out;
}

std::string Digest::Md5Hex(std::string_view text) {
    return Md5Hex(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string Digest::Base64Encode(std::span<const uint8_t> bytes) {
    // Each started group of three bytes takes four characters: 4 bytes give 4 * ((4 + 2) / 3) = 8.
    // The NUL that the encoder adds lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(n);
    return out;
}

std::string Digest::Base64Encode(std::string_view text) {
    return Base64Encode(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<uint8_t>> Digest::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> out(text.size() / 4 * 3);
    const int n =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // The block decoder counts padding as zero bytes.
    size_t padding = 0;
    if (!text.empty() && text.back() == '=') ++padding;
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
    // "QQ==" decodes to n = 3 with 2 padding characters, which leaves the one byte "A".
    out.resize(static_cast<size_t>(n) - padding);
    return out;
}

}  // namespace engine
