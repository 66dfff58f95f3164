/*
 * Converts whole buffers with zlib in two formats that do not mix: Gunzip reads what Gzip makes,
 * Unpack what Pack makes. Gunzip finds the size as it goes and grows its result, while Unpack
 * takes the expected size from the span it fills. The text versions hand the same bytes to the
 * byte versions. No state is kept between calls.
 */
#include "engine/net/compression.hpp"

#include <zlib.h>

namespace engine {

namespace {
// 15 window bits plus 16 asks zlib for the gzip wrapper instead of the zlib one.
constexpr int GZIP_WINDOW_BITS = 15 + 16;
constexpr size_t CHUNK_BYTES = 4096;
}  // namespace

std::vector<uint8_t> Compression::Gzip(std::span<const uint8_t> bytes) {
    z_stream zs{};
    deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, 8, Z_DEFAULT_STRATEGY);
    // The bound is the worst case for the settings just given to the stream, so it can only be
    // asked after the init, and a single Z_FINISH call has room for everything.
    std::vector<uint8_t> out(deflateBound(&zs, static_cast<uLong>(bytes.size())));
    zs.next_in = const_cast<Bytef*>(bytes.data());
    zs.avail_in = static_cast<uInt>(bytes.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

std::vector<uint8_t> Compression::Pack(std::span<const uint8_t> bytes) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<uint8_t> out(size);
    if (compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), Z_BEST_SPEED) != Z_OK) return {};
    out.resize(size);
    // resize alone would keep the capacity of compressBound, which is slightly more than the
    // unpacked size.
    out.shrink_to_fit();
    return out;
}

bool Compression::Unpack(std::span<const uint8_t> packed, std::span<uint8_t> out) {
    uLongf size = static_cast<uLongf>(out.size());
    // zlib writes the length it produced back into `size`: too few bytes fail the comparison, too
    // many fail inside uncompress.
    return uncompress(out.data(), &size, packed.data(), static_cast<uLong>(packed.size())) == Z_OK &&
           size == out.size();
}

std::vector<uint8_t> Compression::Gzip(std::string_view text) {
    return Gzip(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<uint8_t>> Compression::Gunzip(std::span<const uint8_t> bytes, size_t maxBytes) {
    z_stream zs{};
    if (inflateInit2(&zs, GZIP_WINDOW_BITS) != Z_OK) return std::nullopt;
    zs.next_in = const_cast<Bytef*>(bytes.data());
    zs.avail_in = static_cast<uInt>(bytes.size());
    std::vector<uint8_t> out;
    uint8_t chunk[CHUNK_BYTES];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = chunk;
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        out.insert(out.end(), chunk, chunk + (sizeof chunk - zs.avail_out));
        // Checked after each chunk, so the buffer passes the limit by at most one chunk; exactly
        // maxBytes is still accepted.
        if (out.size() > maxBytes) rc = Z_MEM_ERROR;
        // No input left and no output made: the stream was cut off, and looping again would spin for ever.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) rc = Z_BUF_ERROR;
    }
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) return std::nullopt;
    return out;
}

std::optional<std::string> Compression::GunzipToString(std::span<const uint8_t> bytes, size_t maxBytes) {
    auto inflated = Gunzip(bytes, maxBytes);
    if (!inflated) return std::nullopt;
    return std::string(inflated->begin(), inflated->end());
}

}  // namespace engine
