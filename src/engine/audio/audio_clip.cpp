#include "engine/audio/audio_clip.hpp"

#include <unordered_map>

#include "engine/audio/audio_device.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"

namespace engine {

namespace {

std::unordered_map<std::string, ClipPtr>& ClipCache() {
    // Never destroyed: clips outlive the sound device's own teardown at exit.
    static auto* cache = new std::unordered_map<std::string, ClipPtr>;
    return *cache;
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
    // A tune decoded whole would take ten times its file; its voice decodes it as it plays instead.
    if (double(info.frames) > LONG_CLIP_SECONDS * info.rate) {
        streamed_ = true;
        encoded_ = std::make_shared<const std::vector<uint8_t>>(std::move(*bytes));
        loaded_ = true;
        return true;
    }
    OggDecoded decoded = DecodeOgg(std::move(*bytes));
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
    return loaded_;
}

void AudioClip::Release() {
    if (path_.empty() || !loaded_) return;
    DropDeviceBuffer();
    samples_.clear();
    samples_.shrink_to_fit();
    encoded_.reset();  // voices still playing it keep their own share to the end
    loaded_ = false;
}

void AudioClip::ReleaseUnused() {
    for (auto& [path, clip] : ClipCache())
        if (clip && clip.use_count() == 1) clip->Release();
}

bool AudioClip::EnsureLoaded() {
    // A file that failed once is not read again at every frame that wants it.
    return loaded_ || (!failed_ && Decode());
}

unsigned AudioClip::DeviceBuffer() {
    // A buffer from a device that has since closed went with it, and with it the only copy of a file's sound.
    if (buffer_ && bufferDevice_ != AudioDevice::Generation()) {
        buffer_ = 0;
        if (samples_.empty()) loaded_ = false;
    }
    if (buffer_ || streamed_ || !AudioDevice::IsOpen() || !EnsureLoaded()) return buffer_;
    buffer_ = AudioDevice::MakeBuffer(samples_, channels_, rate_);
    bufferDevice_ = AudioDevice::Generation();
    // The device keeps a copy of its own; a clip from a file can read it again should it ever need to.
    if (buffer_ && !path_.empty()) {
        samples_.clear();
        samples_.shrink_to_fit();
    }
    return buffer_;
}

void AudioClip::DropDeviceBuffer() {
    if (buffer_ && bufferDevice_ == AudioDevice::Generation()) AudioDevice::DropBuffer(buffer_);
    if (buffer_ && samples_.empty() && !path_.empty() && !streamed_) loaded_ = false;  // that was the only copy
    buffer_ = 0;
}

}  // namespace engine
