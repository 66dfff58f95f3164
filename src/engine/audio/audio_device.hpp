#pragma once
// The sound device and its voices, over OpenAL. Private to the audio folder: game code talks to
// AudioSource and Audio. Voices are numbered 0..VoiceCount()-1; offsets are frames of the clip.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioDevice {
public:
    static bool OpenDefault(int maxVoices);
    /// A device that mixes only when Render is called: tests listen through it.
    static bool OpenLoopback(int rate, int maxVoices);
    static void Close();
    static bool IsOpen();
    /// Changes with every opening, so buffers from an earlier device are known to be gone.
    static unsigned Generation();
    static bool IsLoopback();
    static int Rate();
    /// Interleaved stereo floats, -1..1.
    static std::vector<float> Render(int frames);

    static unsigned MakeBuffer(const std::vector<int16_t>& samples, int channels, int rate);
    static void DropBuffer(unsigned buffer);

    static int VoiceCount();
    static void Start(int voice, unsigned buffer, int64_t offset, bool loop, float gain, float pitch);
    /// Plays a compressed file a few buffers ahead instead of a whole buffer; false when it cannot be read.
    static bool StartStream(int voice, std::shared_ptr<const std::vector<uint8_t>> bytes, int rate, int64_t frames,
                            int64_t offset, bool loop, float gain, float pitch);
    /// Stops the voice and lets go of its buffer; returns where it was.
    static int64_t Halt(int voice);
    static int64_t Offset(int voice);
    static bool Finished(int voice);
    static void SetGain(int voice, float gain);
    static void SetPitch(int voice, float pitch);
    static void SetLoop(int voice, bool loop);
    static void SetOffset(int voice, int64_t offset);
};

}  // namespace engine
