/*
 * Decodes Ogg Vorbis from a byte vector by giving libvorbisfile read, seek and tell callbacks over
 * memory. ProbeOgg() and DecodeOgg() open the bytes for the length of one call, while OggStream
 * keeps them open so that Read() continues where the last Read() or Seek() left off. All of them
 * go through OggFile, whose `open` flag has to be checked before `vf` is used.
 */
#include "engine/audio/ogg_decoder.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

namespace engine {

// Named rather than anonymous: the stream's file, declared in the header, is made of these.
namespace ogg_memory {

// libvorbisfile reads through these from the asset's bytes in memory.
struct OggMemoryFile {
    // Not owned: the vector must outlive this and keep its size and storage.
    const std::vector<uint8_t>* bytes;
    size_t at = 0;
};

size_t OggRead(void* out, size_t size, size_t count, void* source) {
    auto& file = *static_cast<OggMemoryFile*>(source);
    const size_t wanted = size * count;
    // Cannot wrap below zero, because OggSeek() refuses positions past the end and reads stop
    // there.
    const size_t left = file.bytes->size() - file.at;
    const size_t n = std::min(wanted, left);
    std::memcpy(out, file.bytes->data() + file.at, n);
    file.at += n;
    // Follows fread: the result counts whole items, not bytes, and 0 tells libvorbisfile that the
    // data has ended.
    return size ? n / size : 0;
}

int OggSeek(void* source, ogg_int64_t offset, int whence) {
    auto& file = *static_cast<OggMemoryFile*>(source);
    int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? int64_t(file.at) : int64_t(file.bytes->size());
    const int64_t to = base + offset;
    // The position just past the last byte is allowed, since libvorbisfile seeks to the end to
    // learn the length. With 100 bytes, SEEK_END and -20 give 80, and SEEK_END and 1 fail.
    if (to < 0 || to > int64_t(file.bytes->size())) return -1;
    file.at = size_t(to);
    return 0;
}

long OggTell(void* source) {
    return long(static_cast<OggMemoryFile*>(source)->at);
}

struct OggFile {
    OggMemoryFile memory;
    OggVorbis_File vf{};
    bool open = false;
    explicit OggFile(const std::vector<uint8_t>& bytes) : memory{&bytes} {
        // No close callback: the bytes belong to someone else, so ov_clear() has nothing to close.
        const ov_callbacks io{OggRead, OggSeek, nullptr, OggTell};
        open = ov_open_callbacks(&memory, &vf, nullptr, 0, io) == 0;
    }
    ~OggFile() {
        // After a failed open there is nothing left to clear.
        if (open) ov_clear(&vf);
    }
    // `vf` holds the address of `memory`, so a copy would read through the original object.
    OggFile(const OggFile&) = delete;
    OggFile& operator=(const OggFile&) = delete;
};

// 16-bit signed words in the machine's order, so they can be copied straight into samples.
constexpr int OGG_BIG_ENDIAN = std::endian::native == std::endian::big;

}  // namespace ogg_memory

using ogg_memory::OGG_BIG_ENDIAN;
using ogg_memory::OggFile;

struct OggStream::File : OggFile {
    using OggFile::OggFile;
};

OggStream::OggStream(std::shared_ptr<const std::vector<uint8_t>> bytes) : bytes_(std::move(bytes)) {
    if (!bytes_) return;
    // The file points into *bytes_. Members are destroyed in reverse order, so `file_` goes before
    // the bytes it reads.
    file_ = std::make_unique<File>(*bytes_);
    if (file_->open) channels_ = ov_info(&file_->vf, -1)->channels;
}

// Defaulted here because unique_ptr needs the complete File to delete it.
OggStream::~OggStream() = default;

bool OggStream::Open() const {
    return file_ && file_->open && (channels_ == 1 || channels_ == 2);
}

int64_t OggStream::Read(int16_t* out, int64_t frames) {
    if (!Open()) return 0;
    const size_t wanted = size_t(frames) * size_t(channels_) * sizeof(int16_t);
    size_t got = 0;
    int section = 0;
    auto* bytes = reinterpret_cast<char*>(out);
    // ov_read() may return far less than asked, so it is called until the request is full. 8192
    // stereo frames are 8192 * 2 * 2 = 32768 bytes.
    while (got < wanted) {
        const long n = ov_read(&file_->vf, bytes + got, int(wanted - got), OGG_BIG_ENDIAN, 2, 1, &section);
        if (n <= 0) break;  // the end, or a damaged page: the tune stops there
        got += size_t(n);
    }
    return int64_t(got / (size_t(channels_) * sizeof(int16_t)));
}

bool OggStream::Seek(int64_t frame) {
    return Open() && ov_pcm_seek(&file_->vf, frame) == 0;
}

OggInfo ProbeOgg(const std::vector<uint8_t>& bytes) {
    OggFile file(bytes);
    if (!file.open) return {"is not an Ogg Vorbis file"};
    const vorbis_info* info = ov_info(&file.vf, -1);
    if (info->channels < 1 || info->channels > 2)
        return {fmt::format("has {} channels where mono and stereo play", info->channels)};
    // -1 asks for the whole file's length; an error comes back negative and is reported as 0
    // frames.
    const auto total = ov_pcm_total(&file.vf, -1);
    return {"", int(info->rate), info->channels, total > 0 ? int64_t(total) : 0};
}

OggDecoded DecodeOgg(std::vector<uint8_t> bytes) {
    OggFile file(bytes);
    if (!file.open) return {"is not an Ogg Vorbis file"};
    OggDecoded decoded;
    const auto total = ov_pcm_total(&file.vf, -1);
    if (total > 0) decoded.samples.reserve(size_t(total) * size_t(ov_info(&file.vf, -1)->channels));
    char chunk[16384];
    int section = 0;
    for (;;) {
        const long got = ov_read(&file.vf, chunk, sizeof chunk, OGG_BIG_ENDIAN, 2, 1, &section);
        if (got == 0) break;
        // Unlike OggStream::Read(), which keeps what came before the damage, this gives up the
        // samples decoded so far.
        if (got < 0) return {"is damaged"};
        const size_t first = decoded.samples.size();
        decoded.samples.resize(first + size_t(got) / 2);
        std::memcpy(decoded.samples.data() + first, chunk, size_t(got));
    }
    return decoded;
}

}  // namespace engine
