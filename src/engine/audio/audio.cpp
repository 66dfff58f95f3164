#include "engine/audio/audio.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/scene_manager.hpp"

namespace engine {

namespace {

// Never destroyed: a source in a scene torn down at exit may still sign off after the statics go.
std::vector<AudioSource*>& AllSources() {
    static auto* sources = new std::vector<AudioSource*>;
    return *sources;
}

// Which source holds each voice; null when the voice is free.
std::vector<AudioSource*>& VoiceOwners() {
    static auto* owners = new std::vector<AudioSource*>;
    return *owners;
}

void ResetVoiceOwners() {
    VoiceOwners().assign(size_t(AudioDevice::VoiceCount()), nullptr);
}

}  // namespace

void Audio::Install() {
    if (installed_) return;
    installed_ = true;
    Engine::AddSystem(Phase::Animate, "Audio", [] { Update(); });
    SceneManager::OnUnloaded().Add([](Scene&) { AudioClip::ReleaseUnused(); });
}

bool Audio::OpenDevice() {
    frameLocked_ = false;
    if (!AudioDevice::OpenDefault(MAX_VOICES)) {
        Log::Warning("No sound device: the game runs silent");
        ResetVoiceOwners();
        return false;
    }
    ResetVoiceOwners();
    return true;
}

bool Audio::OpenFrameLocked(int voices) {
    const bool ok = OpenLoopback(LOOPBACK_RATE, voices);
    frameLocked_ = ok;
    return ok;
}

bool Audio::OpenLoopback(int rate, int voices) {
    frameLocked_ = false;
    const bool ok = AudioDevice::OpenLoopback(rate, voices);
    if (!ok) Log::Warning("No loopback sound device: the game runs silent");
    ResetVoiceOwners();
    return ok;
}

void Audio::CloseDevice() {
    frameLocked_ = false;
    AudioDevice::Close();
    VoiceOwners().clear();
}

bool Audio::HasDevice() {
    return AudioDevice::IsOpen();
}
std::vector<float> Audio::Render(int frames) {
    return AudioDevice::Render(frames);
}
int Audio::Voices() {
    return AudioDevice::VoiceCount();
}

int Audio::VoicesInUse() {
    const auto& owners = VoiceOwners();
    return int(std::count_if(owners.begin(), owners.end(), [](AudioSource* s) { return s != nullptr; }));
}

void Audio::Update() {
    // Sound ignores the time scale: a frame is always a frame of sound.
    ++clockFrames_;
    if (frameLocked_) AudioDevice::Render(LOOPBACK_RATE / 60);
    const auto snapshot = AllSources();
    for (AudioSource* s : snapshot) {
        if (s->state_ != AudioSource::State::Playing) continue;
        if (s->voice_ >= 0) {
            if (AudioDevice::Finished(s->voice_)) {
                Unbind(*s);
                s->state_ = AudioSource::State::Stopped;
                s->position_ = 0;
            }
            continue;
        }
        // No voice: keep the place by the clock, as the voice would have.
        const auto& clip = s->clip_;
        const double frames = double(clip->Frames());
        s->position_ += double(FRAME_SECONDS) * clip->Rate() * std::max(s->pitch_, 0.f);
        if (s->position_ < frames) continue;
        if (s->loop_ && frames > 0) {
            s->position_ = std::fmod(s->position_, frames);
        } else {
            s->state_ = AudioSource::State::Stopped;
            s->position_ = 0;
        }
    }
    // Free voices go to the sources that started playing most recently.
    std::vector<AudioSource*> waiting;
    for (AudioSource* s : AllSources())
        if (s->state_ == AudioSource::State::Playing && s->voice_ < 0) waiting.push_back(s);
    std::stable_sort(waiting.begin(), waiting.end(),
                     [](AudioSource* a, AudioSource* b) { return a->playOrder_ > b->playOrder_; });
    for (AudioSource* s : waiting) {
        if (Voices() == VoicesInUse()) break;
        Bind(*s);  // a clip that cannot load stays without a voice and plays on silently
    }
}

void Audio::ApplyLevels() {
    for (AudioSource* s : AllSources())
        if (s->voice_ >= 0) AudioDevice::SetGain(s->voice_, s->EffectiveGain());
}

void Audio::Add(AudioSource& source) {
    AllSources().push_back(&source);
}

void Audio::Remove(AudioSource& source) {
    Unbind(source);
    std::erase(AllSources(), &source);
}

bool Audio::Bind(AudioSource& source, bool steal) {
    if (source.voice_ >= 0) return true;
    if (!source.clip_) return false;
    auto& owners = VoiceOwners();
    auto free = std::find(owners.begin(), owners.end(), nullptr);
    if (free == owners.end() && steal) {
        // A sound that starts now matters more than one that is unheard or has played longest; that one
        // keeps its place without a voice and gets one back when one frees up.
        const auto victim = std::min_element(owners.begin(), owners.end(), [](AudioSource* a, AudioSource* b) {
            const bool aHeard = a->EffectiveGain() > 0, bHeard = b->EffectiveGain() > 0;
            return aHeard != bHeard ? !aHeard : a->playOrder_ < b->playOrder_;
        });
        if (victim != owners.end() && (*victim)->playOrder_ < source.playOrder_) {
            Unbind(**victim);
            free = std::find(owners.begin(), owners.end(), nullptr);
        }
    }
    if (free == owners.end()) return false;
    const int voice = int(free - owners.begin());
    AudioClip& clip = *source.clip_;
    if (clip.Streamed()) {
        if (!AudioDevice::IsOpen() || !clip.EnsureLoaded()) return false;
        if (!AudioDevice::StartStream(voice, clip.Encoded(), clip.Rate(), clip.Frames(), int64_t(source.position_),
                                      source.loop_, source.EffectiveGain(), source.pitch_))
            return false;
    } else {
        const unsigned buffer = clip.DeviceBuffer();
        if (!buffer) return false;
        AudioDevice::Start(voice, buffer, int64_t(source.position_), source.loop_, source.EffectiveGain(),
                           source.pitch_);
    }
    *free = &source;
    source.voice_ = voice;
    return true;
}

void Audio::Unbind(AudioSource& source) {
    if (source.voice_ < 0) return;
    source.position_ = double(AudioDevice::Halt(source.voice_));
    VoiceOwners()[size_t(source.voice_)] = nullptr;
    source.voice_ = -1;
}

void Audio::ForgetBuffer(unsigned buffer) {
    for (AudioSource* s : AllSources())
        if (s->voice_ >= 0 && s->clip_ && s->clip_->HeldBuffer() == buffer) Unbind(*s);
}

void Audio::ForgetVoices() {
    for (AudioSource* s : AllSources())
        if (s->voice_ >= 0) Unbind(*s);
}

}  // namespace engine
