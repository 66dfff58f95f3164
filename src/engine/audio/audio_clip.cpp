#include "engine/audio/audio_clip.hpp"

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
        return false;
    }
    OggMemoryFile file{&*bytes};
    OggVorbis_File vf;
    const ov_callbacks io{OggRead, OggSeek, nullptr, OggTell};
    if (ov_open_callbacks(&file, &vf, nullptr, 0, io) != 0) {
        Log::Error(fmt::format("Sound '{}' is not an Ogg Vorbis file; it plays as silence", path_));
        return false;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    const int channels = info->channels;
    if (channels < 1 || channels > 2) {
        Log::Error(fmt::format("Sound '{}' has {} channels; only mono and stereo play", path_, channels));
        ov_clear(&vf);
        return false;
    }
    std::vector<int16_t> samples;
    const auto total = ov_pcm_total(&vf, -1);
    if (total > 0) samples.reserve(size_t(total) * channels);
    char chunk[16384];
    int section = 0;
    for (;;) {
        // Little-endian, 16-bit, signed.
        const long got = ov_read(&vf, chunk, sizeof chunk, 0, 2, 1, &section);
        if (got == 0) break;
        if (got < 0) {
            Log::Error(fmt::format("Sound '{}' is damaged; it plays as silence", path_));
            ov_clear(&vf);
            return false;
        }
        const size_t first = samples.size();
        samples.resize(first + size_t(got) / 2);
        std::memcpy(samples.data() + first, chunk, size_t(got));
    }
    rate_ = int(info->rate);
    channels_ = channels;
    ov_clear(&vf);
    frames_ = int64_t(samples.size()) / channels_;
    samples_ = std::move(samples);
    loaded_ = true;
    return true;
}

void AudioClip::Release() {
    if (path_.empty() || !loaded_) return;
    DropDeviceBuffer();
    samples_.clear();
    samples_.shrink_to_fit();
    loaded_ = false;
}

bool AudioClip::EnsureLoaded() {
    return loaded_ || Decode();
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
