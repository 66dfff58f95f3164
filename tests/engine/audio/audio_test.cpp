// Sound through the loopback device: what the sources say is what the samples show.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/assets.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine_fixture.hpp"

using namespace engine;

namespace {

constexpr int RATE = Audio::LOOPBACK_RATE;
// Frame() renders this many sound frames after each game frame, so the position checks can count
// in whole game frames.
constexpr int FRAMES_PER_FRAME = RATE / 60;  // sound frames mixed per game frame

// Builds a mono 16-bit clip in memory. The amplitude is a fraction of full scale and must stay
// within -1 to 1, or the cast to int16_t overflows: 1 gives a peak of 32767, the default 0.5 one
// of about 16384.
ClipPtr SineClip(float hz, float seconds, float amplitude = 0.5f) {
    // The length is cut down to a whole number of samples, not rounded.
    std::vector<int16_t> samples(size_t(seconds * RATE));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(std::lround(amplitude * 32767 * std::sin(2 * std::numbers::pi * hz * double(i) / RATE)));
    return AudioClip::FromSamples("sine", RATE, 1, std::move(samples));
}

// Rendered sound is interleaved left, right, left, right, so the left channel is every even index,
// and 2n floats give n samples. Sample counts in the tests are therefore counts of sound frames.
std::vector<float> LeftChannel(const std::vector<float>& stereo) {
    std::vector<float> left(stereo.size() / 2);
    for (size_t i = 0; i < left.size(); ++i) left[i] = stereo[2 * i];
    return left;
}

// The largest distance from zero on either side: samples of 0.3 and -0.4 give 0.4. An empty list
// gives 0, the same as silence.
float PeakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

// Counts one per cycle, so crossings divided by seconds give the pitch. A zero counts as the upper
// side: -0.1, 0, 0.1 is one crossing, and pure silence has none. A wave that starts at zero does
// not count its first rise, which is one reason callers allow a small tolerance.
int UpwardCrossings(const std::vector<float>& samples) {
    int n = 0;
    for (size_t i = 1; i < samples.size(); ++i) n += samples[i - 1] < 0 && samples[i] >= 0;
    return n;
}

// Gives each test a mixer that has been reset and a loopback device that produces sound only when
// asked. Listen() moves the sound alone, while Frame() runs the game first and then renders what
// it made, so tests choose which of the two clocks advances.
class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Audio::Install();
        // Groups are reached through static calls and outlive a test. The decibel test ends with
        // its group at -80, so without a reset its level could reach the next test.
        AudioMixer::Reset();
        // The voice count is read here, so a derived fixture has to set it before SetUp runs.
        ASSERT_TRUE(Audio::OpenLoopback(RATE, voices_));
    }
    // The engine comes down while the device is still open, and the device closes last.
    void TearDown() override {
        EngineTest::TearDown();
        Audio::CloseDevice();
    }
    AudioSource& NewSource(const std::string& name = "Speaker") { return Root(name).Add<AudioSource>(); }
    // One game frame, then the sound that frame made.
    static std::vector<float> Frame() {
        RunFrames(1);
        return LeftChannel(Audio::Render(FRAMES_PER_FRAME));
    }
    // No game frame runs here, so work that sources do once a frame waits for the next Frame() or
    // RunFrames().
    static std::vector<float> Listen(int frames) { return LeftChannel(Audio::Render(frames)); }

    int voices_ = Audio::MAX_VOICES;
};

TEST_F(AudioTest, PlayingSineIsHeardAtItsPitch) {
    auto& source = NewSource();
    source.SetClip(SineClip(440, 1));
    source.Play();
    const auto heard = Listen(RATE / 2);
    EXPECT_GT(PeakOf(heard), 0.2f);
    // 440 cycles a second: 220 in half a second.
    EXPECT_NEAR(UpwardCrossings(heard), 220, 2);
    // The position counts exactly what was rendered, with no allowance for buffering.
    EXPECT_EQ(source.TimeSamples(), RATE / 2);
}

TEST_F(AudioTest, VolumeScalesAmplitudeAndMutedGroupIsSilentWithoutStopping) {
    auto& source = NewSource();
    source.SetGroup(&AudioMixer::Music());
    source.Play(SineClip(300, 2), 1.f, false);
    // The opening samples are thrown away so that the peak is measured at a settled level, after
    // any fade-in.
    Listen(2000);
    const float full = PeakOf(Listen(4800));

    source.SetVolume(0.5f);
    Listen(2000);  // the device smooths a change of level
    EXPECT_NEAR(PeakOf(Listen(4800)), full / 2, full * 0.02f);

    AudioMixer::Music().SetVolumeDb(-80);
    Listen(2000);
    // By the decibel formula -80 would leave a factor of 0.0001, yet the samples must be exactly
    // zero: this level counts as off.
    EXPECT_EQ(PeakOf(Listen(4800)), 0.f);
    EXPECT_TRUE(source.IsPlaying());
    const auto reached = source.TimeSamples();
    // Each rendered sample moves the position, heard or not: three rounds of 2000 + 4800 make
    // 20400.
    EXPECT_EQ(reached, 2000 + 4800 + 2000 + 4800 + 2000 + 4800);

    AudioMixer::Music().SetVolumeDb(0);
    Listen(2000);
    EXPECT_NEAR(PeakOf(Listen(4800)), full / 2, full * 0.02f);
}

TEST_F(AudioTest, GroupLevelInDecibelsScalesWhatIsHeard) {
    auto& source = NewSource();
    source.SetGroup(&AudioMixer::SoundEffects());
    source.Play(SineClip(300, 3), 1.f, true);
    Listen(2000);
    const float full = PeakOf(Listen(4800));
    // Without an audible starting level the comparisons below would only compare silence with
    // silence.
    ASSERT_GT(full, 0.1f);
    struct Case {
        float db, factor;
    };
    // The factor is 10^(dB / 20): -20 gives 0.1, -40 gives 0.01 and -6.0206 gives 0.5. Going back
    // to 0 after -40 shows that a level can rise again and that changes do not pile up.
    for (const Case c : {Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{-40, 0.01f}, Case{0, 1}, Case{-80, 0}}) {
        AudioMixer::SoundEffects().SetVolumeDb(c.db);
        Listen(2000);
        EXPECT_NEAR(PeakOf(Listen(4800)), full * c.factor, full * 0.02f) << c.db << " dB";
    }
    // Music is a group of its own.
    EXPECT_EQ(AudioMixer::Music().VolumeDb(), 0.f);
    EXPECT_EQ(AudioMixer::Group("SoundEffects"), &AudioMixer::SoundEffects());
    // Lookup needs the exact name, and an unknown name gives null instead of a new group.
    EXPECT_EQ(AudioMixer::Group("Sound Effects"), nullptr);
}

TEST_F(AudioTest, PauseSilencesAndResumeContinuesFromTheSameSample) {
    auto& source = NewSource();
    auto& reference = NewSource("Reference");
    const auto clip = SineClip(250, 1);
    // The reference plays the same clip uninterrupted, silently, so it shows what comes next.
    source.Play(clip, 1.f, false);
    Listen(1000);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.TimeSamples(), 1000);
    // Silence is exact from the first sample after the pause, with no tail fading out.
    EXPECT_EQ(PeakOf(Listen(3000)), 0.f);
    EXPECT_EQ(source.TimeSamples(), 1000);

    source.UnPause();
    const auto resumed = Listen(4000);
    source.Stop();
    // The device mixes all sources into one output, so the reference starts only after the source
    // has stopped and its samples have been kept. Moving it to sample 1000 lines it up with the
    // place where the pause fell.
    reference.Play(clip, 1.f, false);
    reference.SetTimeSamples(1000);
    const auto expected = Listen(4000);
    ASSERT_EQ(resumed.size(), expected.size());
    // The device fades a restarted voice in over a couple of thousand samples to avoid a click; the wave
    // underneath is the same from the first sample, and then the samples match.
    for (size_t i = 1; i < 2000; ++i) {
        if (std::abs(expected[i]) < 0.01f) continue;  // too near a crossing to tell
        ASSERT_EQ(expected[i] > 0, resumed[i] > 0) << "at " << i;
    }
    // Starts well past the fade. A step of 7 keeps the check short while still touching many
    // points of the wave.
    for (size_t i = 2500; i < resumed.size(); i += 7) ASSERT_NEAR(resumed[i], expected[i], 1e-3f) << "at " << i;
    // Rules out a match between two silent recordings.
    EXPECT_GT(PeakOf(resumed), 0.2f);
}

TEST_F(AudioTest, PlayStatesFollowWhatCallersRelyOn) {
    auto& source = NewSource();
    source.Play();  // no clip: legal and silent
    EXPECT_FALSE(source.IsPlaying());

    source.SetClip(SineClip(500, 0.1f));
    source.UnPause();  // never starts a stopped source
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    EXPECT_TRUE(source.IsPlaying());  // in the very frame it started
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlayState(), AudioSource::State::Paused);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());

    // A 0.1 s one-shot is over after about six frames.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(source.IsPlaying());
    // Finishing puts the position back to the start, unlike a pause, which keeps it.
    EXPECT_EQ(source.TimeSamples(), 0);

    source.SetLoop(true);
    source.Play();
    // Twenty frames last a third of a second, so the 0.1 s clip has to come round more than three
    // times.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, PlayWithClipResetsWhatACallerChanged) {
    auto& source = NewSource();
    source.Play(SineClip(500, 1), 0.8f, true);
    source.SetPitch(2.f);
    source.SetMute(true);
    Listen(4000);
    // Play with a clip takes volume and loop from its arguments and puts pitch, mute and position
    // back to their defaults, so a shared source carries nothing over from its last user.
    source.Play(SineClip(400, 1), 0.5f, false);
    EXPECT_EQ(source.Pitch(), 1.f);
    EXPECT_FALSE(source.Mute());
    EXPECT_FALSE(source.Loop());
    EXPECT_EQ(source.Volume(), 0.5f);
    EXPECT_EQ(source.TimeSamples(), 0);
    EXPECT_GT(PeakOf(Listen(2000)), 0.1f);
}

TEST_F(AudioTest, AudioIgnoresTheTimeScale) {
    auto& source = NewSource();
    source.Play(SineClip(500, 0.1f), 1, false);
    // Game time stands still, yet ten frames still carry the sound clock 10/60 s forward, enough
    // to finish a 0.1 s clip.
    Time::SetScale(0);
    const double start = Audio::Clock();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(Audio::Clock() - start, 10.0 / 60, 1e-9);
    // The scale is global and would otherwise slow later tests.
    Time::SetScale(1);
}

TEST_F(AudioTest, ASwitchedOffSourceIsSilent) {
    auto& source = NewSource();
    source.SetClip(SineClip(500, 1));
    source.SetPlayOnEnable(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    // Play on a disabled source does nothing, and the request is not reported as playing.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(PeakOf(Listen(2000)), 0.f);
    source.Host().SetActive(true);
    source.SetEnabled(true);  // plays again by itself
    EXPECT_TRUE(source.IsPlaying());
    // Switching off the object works like switching off the component: the sound stops and its
    // voice is given back.
    source.Host().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Audio::VoicesInUse(), 0);
}

TEST_F(AudioTest, FrameLockedSoundKeepsStepWithTheFrames) {
    // Replaces the loopback device from SetUp. From here RunFrames alone moves the sound and
    // nothing calls Render.
    ASSERT_TRUE(Audio::OpenFrameLocked());
    auto& source = NewSource();
    source.Play(SineClip(500, 0.1f), 1, false);  // six frames long
    RunFrames(3);
    EXPECT_EQ(source.TimeSamples(), 3 * FRAMES_PER_FRAME);
    EXPECT_TRUE(source.IsPlaying());
    // Seven frames in all, one more than the clip lasts.
    RunFrames(4);
    EXPECT_FALSE(source.IsPlaying());
}

class FewVoicesTest : public AudioTest {
protected:
    // Set in the constructor because GoogleTest builds the fixture before it calls SetUp, where
    // the device is opened with this number.
    FewVoicesTest() { voices_ = 2; }
};

TEST_F(FewVoicesTest, SourcesOutnumberVoicesAndKeepTheirPlace) {
    ASSERT_EQ(Audio::Voices(), 2);
    std::vector<AudioSource*> sources;
    // Two silent ones hold both voices; the newest sound takes one from the oldest.
    for (int i = 0; i < 3; ++i) {
        sources.push_back(&NewSource(fmt::format("S{}", i)));
        sources.back()->Play(SineClip(200.f + 100 * i, 2), i == 2 ? 1.f : 0.f, false);
    }
    // Playing is a state of the source and not of a voice, so all three report it although only
    // two voices exist.
    for (auto* s : sources) EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(Audio::VoicesInUse(), 2);
    EXPECT_GT(PeakOf(Frame()), 0.1f);
    for (int i = 0; i < 5; ++i) Frame();
    // The one without a voice kept time all the same.
    EXPECT_EQ(sources[0]->TimeSamples(), 6 * FRAMES_PER_FRAME);
    EXPECT_EQ(sources[2]->TimeSamples(), 6 * FRAMES_PER_FRAME);

    sources[1]->Stop();
    // A freed voice is handed to a waiting source during a frame, so one has to run before the
    // count is back at two.
    Frame();
    EXPECT_EQ(Audio::VoicesInUse(), 2);
    EXPECT_TRUE(sources[0]->IsPlaying());
    const auto before = sources[0]->TimeSamples();
    sources[0]->SetVolume(1);
    const auto heard = Frame();
    // Getting a voice back neither restarts nor skips: one frame moves the position by exactly one
    // frame's worth.
    EXPECT_EQ(sources[0]->TimeSamples(), before + FRAMES_PER_FRAME);
    EXPECT_GT(PeakOf(heard), 0.1f);
}

TEST_F(AudioTest, WithNoDeviceTheClockRunsAndSourcesStillFinish) {
    Audio::CloseDevice();
    EXPECT_FALSE(Audio::HasDevice());
    auto& source = NewSource();
    // A quarter of a second is 15 frames: still playing after 6, finished after 16.
    source.Play(SineClip(500, 0.25f), 1, false);
    const double start = Audio::Clock();
    RunFrames(6);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.TimeSamples(), 6 * FRAMES_PER_FRAME);
    RunFrames(10);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(Audio::Clock() - start, 16.0 / 60, 1e-9);
}

TEST_F(AudioTest, LongClipStreamsFromItsFileThroughItsLoopAndToItsEnd) {
    const auto root = Assets::Root();
    Assets::SetRoot((std::filesystem::path(__FILE__).parent_path() / "data").string());
    auto clip = AudioClip::Load("long_tone.ogg");
    // The root is global, so it is put back before the first assertion that could leave the test
    // early.
    Assets::SetRoot(root);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), 5.f, 0.01f);
    EXPECT_TRUE(clip->Streamed());
    EXPECT_TRUE(clip->Samples().empty()) << "a tune is never decoded whole";

    auto& source = NewSource();
    source.Play(clip, 1, true);
    EXPECT_EQ(Audio::VoicesInUse(), 1);
    // Longer than all the buffers a stream holds at once, so the pieces must be refilled on the way.
    const auto heard = Listen(2 * RATE);
    EXPECT_GT(PeakOf(heard), 0.2f);
    // 165 cycles in each half second, so a 330 Hz tone. A gap or a repeated piece between buffers
    // would change the count.
    EXPECT_NEAR(UpwardCrossings(heard), 4 * 165, 4);
    EXPECT_NEAR(double(source.TimeSamples()), 2.0 * RATE, 2);

    // Across the loop's seam the tone goes on, and the place wraps to the start.
    source.SetTime(4.9f);
    const auto seam = Listen(RATE / 5);
    EXPECT_GT(PeakOf(std::vector<float>(seam.end() - RATE / 20, seam.end())), 0.2f);
    EXPECT_NEAR(double(source.TimeSamples()), 0.1 * RATE, 2);

    // Not looping, it plays to its end and stops.
    source.SetLoop(false);
    source.SetTime(4.9f);
    Listen(RATE / 5);
    // The end is checked after a game frame, which lets the source notice that its stream has run
    // out and give up the voice.
    Frame();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Audio::VoicesInUse(), 0);
}

TEST_F(AudioTest, OggClipLoadsReleasesAndReloadsOnUse) {
    const auto root = Assets::Root();
    Assets::SetRoot((std::filesystem::path(__FILE__).parent_path() / "data").string());
    auto clip = AudioClip::Load("tone.ogg");
    ASSERT_TRUE(clip);
    // A second load returns the same shared clip from the cache, not an equal copy.
    EXPECT_EQ(clip, AudioClip::Load("tone.ogg"));
    // The extension may be left off.
    EXPECT_EQ(AudioClip::Load("tone")->Frames(), clip->Frames());
    EXPECT_EQ(clip->Rate(), RATE);
    EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);

    auto& source = NewSource();
    source.Play(clip, 1, false);
    EXPECT_NEAR(UpwardCrossings(Listen(RATE / 10)), 44, 2);
    source.Stop();
    clip->Release();
    EXPECT_FALSE(clip->Loaded());
    // Play decodes a released clip again by itself, so callers need not check Loaded() first.
    source.Play();
    EXPECT_TRUE(clip->Loaded());
    EXPECT_GT(PeakOf(Listen(2000)), 0.2f);

    int errors = 0;
    // The listener holds a reference to the local counter, so the previous one must be restored
    // before the test ends.
    auto previous = Log::SetListener([&](const LogLine& line) { errors += line.level == LogLevel::Error; });
    EXPECT_FALSE(AudioClip::Load("missing.ogg"));
    EXPECT_FALSE(AudioClip::Load("missing.ogg"));
    Log::SetListener(previous);
    // Two failed loads log one error: a missing file is reported once, not at each request.
    EXPECT_EQ(errors, 1);
    Assets::SetRoot(root);
}

}  // namespace

TEST_F(AudioTest, APlacesSoundsAreLetGoWhenThePlaceUnloadsUnlessSomeoneHoldsThem) {
    // A tune, streamed, and a short sound, decoded whole: neither stays in memory for a place that has gone.
    for (const char* file : {"long_tone.ogg", "tone.ogg"}) {
        SCOPED_TRACE(file);
        const auto root = Assets::Root();
        Assets::SetRoot((std::filesystem::path(__FILE__).parent_path() / "data").string());
        auto sound = AudioClip::Load(file);
        ASSERT_TRUE(sound);
        sound->EnsureLoaded();  // an earlier test may have let it go
        Assets::SetRoot(root);
        SceneManager::Register("SoundPlace", [](Scene& scene) { scene.CreateRoot("Nothing"); });
        // Loads an almost empty scene beside the current one and unloads it at once. The unload is
        // what makes the cache drop sounds that nobody else holds.
        auto visit = [] { SceneManager::Unload(SceneManager::Load("SoundPlace", LoadMode::Additive)); };

        visit();
        EXPECT_TRUE(sound->Loaded()) << "a sound someone still holds stays decoded";
        // The cache keeps the clip object alive after the last outside pointer goes. This plain
        // reference can look at it without counting as a holder.
        AudioClip& cached = *sound;
        sound.reset();
        visit();
        EXPECT_FALSE(cached.Loaded()) << "the cache alone keeps no sound decoded";
        Assets::SetRoot((std::filesystem::path(__FILE__).parent_path() / "data").string());
        cached.EnsureLoaded();
        Assets::SetRoot(root);
        EXPECT_TRUE(cached.Loaded()) << "and it decodes again when asked";
    }
}
