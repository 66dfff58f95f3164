#include "engine/audio/audio_device.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/audio/audio.hpp"
#include "engine/audio/voice_stream.hpp"
#include "engine/core/log.hpp"

namespace engine {

namespace {

struct AlDeviceState {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    int rate = 0;
    unsigned generation = 0;
    std::vector<ALuint> voices;
    LPALCRENDERSAMPLESSOFT render = nullptr;
    std::vector<std::unique_ptr<VoiceStream>> streams;  // per voice; null while it plays a whole buffer
};

AlDeviceState& Al() {
    // Never destroyed, like the sources that may still stop their voices during exit.
    static auto* state = new AlDeviceState;
    return *state;
}

// Streams are refilled beside the game, so a long load or a slow frame never lets the music run dry.
struct StreamPump {
    std::mutex lock;  // over every voice's stream, taken by the game's calls and by the pump
    std::thread thread;
    std::atomic<bool> stop{false};
};

StreamPump& Pump() {
    static auto* pump = new StreamPump;
    return *pump;
}

constexpr auto PUMP_INTERVAL = std::chrono::milliseconds(20);
// A loopback device mixes no more than this at once between refills, so that its streams never run dry.
constexpr int LOOPBACK_CHUNK_FRAMES = int(VoiceStream::BUFFER_FRAMES / 2);

void PumpStreams() {
    std::lock_guard guard(Pump().lock);
    for (auto& stream : Al().streams)
        if (stream) stream->Pump();
}

void StartPumpThread() {
    Pump().stop = false;
    Pump().thread = std::thread([] {
        while (!Pump().stop) {
            PumpStreams();
            std::this_thread::sleep_for(PUMP_INTERVAL);
        }
    });
}

void StopPumpThread() {
    Pump().stop = true;
    if (Pump().thread.joinable()) Pump().thread.join();
}

VoiceStream* StreamOn(int voice) {
    auto& streams = Al().streams;
    return size_t(voice) < streams.size() ? streams[size_t(voice)].get() : nullptr;
}

// OpenAL refuses a pitch of 0 or below; this is inaudibly slow already.
constexpr float MIN_AL_PITCH = 0.01f;

// Every sound plays dry, with no effect slots: contexts are asked for no auxiliary sends, as each of the
// hundreds of voices the library keeps ready would otherwise carry the state for them.
bool MakeAlContext(const ALCint* attributes, int maxVoices) {
    auto& d = Al();
    d.context = alcCreateContext(d.device, attributes);
    if (!d.context || !alcMakeContextCurrent(d.context)) {
        if (d.context) alcDestroyContext(d.context);
        alcCloseDevice(d.device);
        d = AlDeviceState{nullptr, nullptr, false, 0, d.generation, {}, nullptr, {}};
        return false;
    }
    // Sources are not placed in space: every sound is heard as recorded.
    alDistanceModel(AL_NONE);
    alGetError();
    for (int i = 0; i < maxVoices; ++i) {
        ALuint voice = 0;
        alGenSources(1, &voice);
        if (alGetError() != AL_NO_ERROR) break;
        alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(voice, AL_POSITION, 0, 0, 0);
        d.voices.push_back(voice);
    }
    d.streams.resize(d.voices.size());
    ++d.generation;
    return true;
}

// Without a sound card, ALSA prints a screenful of errors before OpenAL gives up; the one line that
// Audio logs says it. The hook is set in the ALSA library that OpenAL itself uses.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietenAlsa() {
    static bool done = false;
    if (done) return;
    done = true;
    using ErrorHook = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetErrorHook = int (*)(ErrorHook);
    if (void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
        if (auto set = reinterpret_cast<SetErrorHook>(::dlsym(alsa, "snd_lib_error_set_handler"))) set(IgnoreAlsaError);
    }
}

}  // namespace

bool AudioDevice::OpenDefault(int maxVoices) {
    Close();
    QuietenAlsa();
    auto& d = Al();
    d.device = alcOpenDevice(nullptr);
    if (!d.device) return false;
    ALCint rate = 0;
    alcGetIntegerv(d.device, ALC_FREQUENCY, 1, &rate);
    d.rate = rate;
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    if (!MakeAlContext(attributes, maxVoices)) return false;
    StartPumpThread();
    return true;
}

bool AudioDevice::OpenLoopback(int rate, int maxVoices) {
    Close();
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !render) return false;
    auto& d = Al();
    d.device = open(nullptr);
    if (!d.device) return false;
    d.loopback = true;
    d.rate = rate;
    d.render = render;
    // Plain stereo with no limiter or head model, so what a test hears is what the sources say.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 rate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 ALC_MAX_AUXILIARY_SENDS,
                                 0,
                                 0};
    return MakeAlContext(attributes, maxVoices);
}

void AudioDevice::Close() {
    auto& d = Al();
    if (!d.device) return;
    Audio::ForgetVoices();
    StopPumpThread();
    d.streams.clear();
    if (!d.voices.empty()) alDeleteSources(ALsizei(d.voices.size()), d.voices.data());
    alcMakeContextCurrent(nullptr);
    if (d.context) alcDestroyContext(d.context);
    alcCloseDevice(d.device);
    // Buffers went with the device; clips notice by the generation.
    d = AlDeviceState{nullptr, nullptr, false, 0, d.generation + 1, {}, nullptr, {}};
}

bool AudioDevice::IsOpen() {
    return Al().device != nullptr;
}
unsigned AudioDevice::Generation() {
    return Al().generation;
}
bool AudioDevice::IsLoopback() {
    return Al().loopback;
}
int AudioDevice::Rate() {
    return Al().rate;
}

std::vector<float> AudioDevice::Render(int frames) {
    auto& d = Al();
    std::vector<float> out(size_t(std::max(frames, 0)) * 2, 0.f);
    if (!d.loopback || !d.render) return out;
    for (int done = 0; done < frames;) {
        PumpStreams();
        const int chunk = std::min(frames - done, LOOPBACK_CHUNK_FRAMES);
        d.render(d.device, out.data() + size_t(done) * 2, chunk);
        done += chunk;
    }
    return out;
}

unsigned AudioDevice::MakeBuffer(const std::vector<int16_t>& samples, int channels, int rate) {
    if (!IsOpen() || samples.empty()) return 0;
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 ALsizei(samples.size() * sizeof(int16_t)), rate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        Log::Error("The sound device refused a sound's samples; it plays as silence");
        return 0;
    }
    return buffer;
}

void AudioDevice::DropBuffer(unsigned buffer) {
    if (!IsOpen() || !buffer) return;
    Audio::ForgetBuffer(buffer);
    ALuint id = buffer;
    alDeleteBuffers(1, &id);
}

int AudioDevice::VoiceCount() {
    return int(Al().voices.size());
}

void AudioDevice::Start(int voice, unsigned buffer, int64_t offset, bool loop, float gain, float pitch) {
    const ALuint v = Al().voices[size_t(voice)];
    {
        std::lock_guard guard(Pump().lock);
        Al().streams[size_t(voice)].reset();
    }
    alSourceStop(v);
    alSourcei(v, AL_BUFFER, ALint(buffer));
    alSourcei(v, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(v, AL_GAIN, gain);
    alSourcef(v, AL_PITCH, std::max(pitch, MIN_AL_PITCH));
    // An offset set before playing is where the play begins.
    alSourcei(v, AL_SAMPLE_OFFSET, ALint(offset));
    alSourcePlay(v);
}

bool AudioDevice::StartStream(int voice, std::shared_ptr<const std::vector<uint8_t>> bytes, int rate, int64_t frames,
                              int64_t offset, bool loop, float gain, float pitch) {
    const ALuint v = Al().voices[size_t(voice)];
    std::lock_guard guard(Pump().lock);
    auto& stream = Al().streams[size_t(voice)];
    stream = std::make_unique<VoiceStream>(v, std::move(bytes), rate, frames);
    alSourcef(v, AL_GAIN, gain);
    alSourcef(v, AL_PITCH, std::max(pitch, MIN_AL_PITCH));
    if (stream->Play(offset, loop)) return true;
    stream.reset();
    return false;
}

int64_t AudioDevice::Halt(int voice) {
    {
        std::lock_guard guard(Pump().lock);
        if (auto& stream = Al().streams[size_t(voice)]) {
            const int64_t at = stream->Halt();
            stream.reset();
            return at;
        }
    }
    const ALuint v = Al().voices[size_t(voice)];
    alSourcePause(v);
    ALint offset = 0;
    alGetSourcei(v, AL_SAMPLE_OFFSET, &offset);
    alSourceStop(v);
    alSourcei(v, AL_BUFFER, 0);
    return offset;
}

int64_t AudioDevice::Offset(int voice) {
    {
        std::lock_guard guard(Pump().lock);
        if (VoiceStream* stream = StreamOn(voice)) return stream->Offset();
    }
    ALint offset = 0;
    alGetSourcei(Al().voices[size_t(voice)], AL_SAMPLE_OFFSET, &offset);
    return offset;
}

bool AudioDevice::Finished(int voice) {
    {
        std::lock_guard guard(Pump().lock);
        if (VoiceStream* stream = StreamOn(voice)) return stream->Finished();
    }
    ALint state = 0;
    alGetSourcei(Al().voices[size_t(voice)], AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

void AudioDevice::SetGain(int voice, float gain) {
    alSourcef(Al().voices[size_t(voice)], AL_GAIN, gain);
}
void AudioDevice::SetPitch(int voice, float pitch) {
    alSourcef(Al().voices[size_t(voice)], AL_PITCH, std::max(pitch, MIN_AL_PITCH));
}
void AudioDevice::SetLoop(int voice, bool loop) {
    std::lock_guard guard(Pump().lock);
    if (VoiceStream* stream = StreamOn(voice)) return stream->SetLoop(loop);
    alSourcei(Al().voices[size_t(voice)], AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}
void AudioDevice::SetOffset(int voice, int64_t offset) {
    std::lock_guard guard(Pump().lock);
    if (VoiceStream* stream = StreamOn(voice)) return stream->SetOffset(offset);
    alSourcei(Al().voices[size_t(voice)], AL_SAMPLE_OFFSET, ALint(offset));
}

}  // namespace engine
