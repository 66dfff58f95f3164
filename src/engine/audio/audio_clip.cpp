#include "engine/audio/audio_clip.hpp"

#include <chrono>
#include <cstring>
#include <unordered_map>

#include <vorbis/vorbisfile.h>

#include "engine/audio/audio_device.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"

namespace engine {

namespace {

// libvorbisfile reads through these from the asset's bytes in memory.
struct OggMemoryFile {
    const std::vector<uint8_t>* bytes;
    size_t at = 0;
};

size_t OggRead(void* out, size_t size, size_t count, void* source) {
    auto& file = *static_cast<OggMemoryFile*>(source);
    const size_t wanted = size * count;
    const size_t left = file.bytes->size() - file.at;
    const size_t n = std::min(wanted, left);
    std::memcpy(out, file.bytes->data() + file.at, n);
    file.at += n;
    return size ? n / size : 0;
}

int OggSeek(void* source, ogg_int64_t offset, int whence) {
    auto& file = *static_cast<OggMemoryFile*>(source);
    int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? int64_t(file.at) : int64_t(file.bytes->size());
    const int64_t to = base + offset;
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
        const ov_callbacks io{OggRead, OggSeek, nullptr, OggTell};
        open = ov_open_callbacks(&memory, &vf, nullptr, 0, io) == 0;
    }
    ~OggFile() {
        if (open) ov_clear(&vf);
    }
};

OggInfo ProbeOgg(const std::vector<uint8_t>& bytes) {
    OggFile file(bytes);
    if (!file.open) return {"is not an Ogg Vorbis file"};
    const vorbis_info* info = ov_info(&file.vf, -1);
    if (info->channels < 1 || info->channels > 2)
        return {fmt::format("has {} channels where mono and stereo play", info->channels)};
    const auto total = ov_pcm_total(&file.vf, -1);
    return {"", int(info->rate), info->channels, total > 0 ? int64_t(total) : 0};
}

// Runs on a worker for long pieces: it touches nothing but its own bytes.
OggDecoded DecodeOgg(std::vector<uint8_t> bytes) {
    OggFile file(bytes);
    if (!file.open) return {"is not an Ogg Vorbis file"};
    OggDecoded decoded;
    const auto total = ov_pcm_total(&file.vf, -1);
    if (total > 0) decoded.samples.reserve(size_t(total) * size_t(ov_info(&file.vf, -1)->channels));
    char chunk[16384];
    int section = 0;
    for (;;) {
        // Little-endian, 16-bit, signed.
        const long got = ov_read(&file.vf, chunk, sizeof chunk, 0, 2, 1, &section);
        if (got == 0) break;
        if (got < 0) return {"is damaged"};
        const size_t first = decoded.samples.size();
        decoded.samples.resize(first + size_t(got) / 2);
        std::memcpy(decoded.samples.data() + first, chunk, size_t(got));
    }
    return decoded;
}

std::unordered_map<std::string, ClipPtr>& ClipCache() {
    static std::unordered_map<std::string, ClipPtr> cache;
    return cache;
}

std::string ClipNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

ClipPtr AudioClip::Load(const std::string& path) {
    auto& cache = ClipCache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    ClipPtr clip(new AudioClip);
    clip->path_ = path;
    clip->name_ = ClipNameOf(path);
    if (!clip->Decode()) clip = nullptr;  // Decode logged why; the null is cached so it is said once
    cache[path] = clip;
    return clip;
}

ClipPtr AudioClip::FromSamples(std::string name, int rate, int channels, std::vector<int16_t> interleaved) {
    ClipPtr clip(new AudioClip);
    clip->name_ = std::move(name);
    clip->rate_ = rate;
    clip->channels_ = channels == 2 ? 2 : 1;
    clip->frames_ = int64_t(interleaved.size()) / clip->channels_;
    clip->samples_ = std::move(interleaved);
    clip->loaded_ = true;
    return clip;
}

AudioClip::~AudioClip() {
    DropDeviceBuffer();
}

bool AudioClip::Decode() {
    // "Audio/Click" finds "Audio/Click.ogg": callers may name a sound without its file type.
    auto bytes = Assets::Bytes(path_);
    if (!bytes && path_.find('.', path_.find_last_of('/') + 1) == std::string::npos)
        bytes = Assets::Bytes(path_ + ".ogg");
    if (!bytes) {
        Log::Error(fmt::format("Sound '{}' is missing; it plays as silence", path_));
        failed_ = true;
        return false;
    }
    const OggInfo info = ProbeOgg(*bytes);
    if (!info.error.empty()) {
        Log::Error(fmt::format("Sound '{}' {}; it plays as silence", path_, info.error));
        failed_ = true;
        return false;
    }
    rate_ = info.rate;
    channels_ = info.channels;
    frames_ = info.frames;
    // A long piece (music) decodes beside the game; until it is done its sources keep time unheard.
    if (double(info.frames) > LONG_CLIP_SECONDS * info.rate) {
        pending_ = std::async(std::launch::async, DecodeOgg, std::move(*bytes));
        return true;
    }
    return Accept(DecodeOgg(*bytes));
}

bool AudioClip::Accept(OggDecoded decoded) {
    if (!decoded.error.empty()) {
        Log::Error(fmt::format("Sound '{}' {}; it plays as silence", path_, decoded.error));
        failed_ = true;
        return false;
    }
    samples_ = std::move(decoded.samples);
    frames_ = int64_t(samples_.size()) / channels_;
    loaded_ = true;
    return true;
}

bool AudioClip::Loaded() {
    if (pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        Accept(pending_.get());
    return loaded_;
}

void AudioClip::WaitUntilLoaded() {
    if (pending_.valid()) Accept(pending_.get());
}

void AudioClip::Release() {
    WaitUntilLoaded();
    if (path_.empty() || !loaded_) return;
    DropDeviceBuffer();
    samples_.clear();
    samples_.shrink_to_fit();
    loaded_ = false;
}

bool AudioClip::EnsureLoaded() {
    if (pending_.valid()) return Loaded();
    // A file that failed once is not read again at every frame that wants it.
    return loaded_ || (!failed_ && Decode());
}

unsigned AudioClip::DeviceBuffer() {
    // A buffer from a device that has since closed went with it.
    if (buffer_ && bufferDevice_ != AudioDevice::Generation()) buffer_ = 0;
    if (buffer_ || !AudioDevice::IsOpen() || !EnsureLoaded()) return buffer_;
    buffer_ = AudioDevice::MakeBuffer(samples_, channels_, rate_);
    bufferDevice_ = AudioDevice::Generation();
    return buffer_;
}

void AudioClip::DropDeviceBuffer() {
    if (buffer_ && bufferDevice_ == AudioDevice::Generation()) AudioDevice::DropBuffer(buffer_);
    buffer_ = 0;
}

}  // namespace engine
