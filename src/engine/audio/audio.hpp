#pragma once
// Sound as a whole: the device, the voices that sources share, and the audio clock. With no sound
// device the game runs silent: sources keep time, finish and loop just the same, unheard.
#include <cstdint>
#include <vector>

namespace engine {

class AudioSource;

class Audio {
public:
    static constexpr int MAX_VOICES = 32;
    static constexpr int LOOPBACK_RATE = 48000;

    /// Adds the audio bookkeeping to the frame. Safe to call more than once.
    static void Install();
    /// The system's output. False, and one line in the log, when there is none: the game runs silent.
    static bool OpenDevice();
    /// A device that mixes only when asked (Render), for tests; `voices` limits how many play at once.
    static bool OpenLoopback(int rate = LOOPBACK_RATE, int voices = MAX_VOICES);
    /// A loopback device that mixes, and throws away, one frame of sound at every game frame: sound then
    /// keeps step with the frames however fast they run, so a driven run repeats exactly.
    static bool OpenFrameLocked(int voices = MAX_VOICES);
    static void CloseDevice();
    static bool HasDevice();
    /// The loopback device's next `frames` of output, interleaved stereo, -1..1. Empty otherwise.
    static std::vector<float> Render(int frames);

    /// Seconds of sound time: real frame time, even when nothing plays or there is no device.
    static double Clock() { return double(clockFrames_) / 60.0; }
    static int Voices();
    static int VoicesInUse();

    /// The frame's work: finished one-shots, sources that gained or lost a voice, the clock.
    static void Update();
    /// Mixer levels or a source's volume changed: the voices hear it at once.
    static void ApplyLevels();

private:
    friend class AudioSource;
    friend class AudioDevice;

    static void Add(AudioSource& source);
    static void Remove(AudioSource& source);
    /// A voice for a playing source: a free one, or with `steal`, one taken from an older or unheard source.
    static bool Bind(AudioSource& source, bool steal = false);
    static void Unbind(AudioSource& source);
    static void ForgetBuffer(unsigned buffer);
    static void ForgetVoices();

    static inline int64_t clockFrames_ = 0;  // counted, so the clock never drifts
    static inline bool frameLocked_ = false;
    static inline bool installed_ = false;
};

}  // namespace engine
