// The older scene controller: swapping music sources, one-shots that may refuse to overlap, pause.
#include "framework/audio/audio_controller.hpp"

#include "audio_fixture.hpp"
#include "engine/anim/tweens.hpp"

using namespace knickets;
using engine::AudioSource;

namespace {
class AudioControllerTest : public AudioManagerTest {
protected:
    // The base fixture goes first because it opens the loopback device, and the tweens are
    // installed before the controller is added.
    void SetUp() override {
        AudioManagerTest::SetUp();
        engine::Tweens::Install();
        controller = &Root("Master").Add<AudioController>();
    }
    AudioController* controller = nullptr;
};
}  // namespace

TEST_F(AudioControllerTest, NewTrackFadesInWhileTheOldOneFadesOut) {
    EXPECT_EQ(AudioController::Instance(), controller);
    const auto first = Sine(300, 4, "first");
    controller->PlayClip(first, 1, false, true, 0.5f);
    // The controller alternates between two sources: the first track lands on AudioSource2 and the
    // next on AudioSource1.
    AudioSource* a = engine::FindObject("AudioSource2")->Get<AudioSource>();
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_EQ(a->Group(), &engine::AudioMixer::Music());

    // Half a second of playing moves the first track well away from position 0; otherwise the
    // position check below would pass even if nothing were matched.
    Frames(30);
    controller->PlayClip(Sine(400, 4, "second"), 1, true, true, 0.5f);
    AudioSource* b = engine::FindObject("AudioSource1")->Get<AudioSource>();
    EXPECT_EQ(b->Volume(), 0.f);
    EXPECT_NEAR(double(b->TimeSamples()), double(a->TimeSamples()), 1.0);  // matched to the old track
    EXPECT_EQ(a->Volume(), 0.3f);
    // A little longer than the one-second fade, so both volumes have reached their ends.
    Seconds(1.1f);
    EXPECT_EQ(a->Volume(), 0.f);
    EXPECT_EQ(b->Volume(), 0.5f);
    EXPECT_TRUE(a->IsPlaying());  // only faded

    // The track that plays, asked again, starts over at once.
    Frames(10);
    // A fade of 1 second is passed, yet the new volume holds with no frame run in between:
    // restarting the current track skips the fade.
    controller->PlayClip(b->Clip(), 1, false, true, 0.4f);
    EXPECT_EQ(CountLogged("[AudioController] instaplay second"), 1);
    EXPECT_LT(b->TimeSamples(), SAMPLES_PER_FRAME);
    EXPECT_EQ(b->Volume(), 0.4f);

    // Both sources have to stop, including the faded one, which was silent but still playing.
    controller->StopAudio(0);
    EXPECT_FALSE(a->IsPlaying() || b->IsPlaying());
    EXPECT_EQ(b->Clip(), nullptr);
}

TEST_F(AudioControllerTest, OneShotsOverlapOnlyWhenAllowedAndPauseTogether) {
    const auto clip = Sine(500, 1);
    AudioSource& first = controller->PlayOneShotClip(clip, false, 1, 0.2f);
    // With overlap refused, the caller gets back the source that is already playing the clip, not
    // a null or a new one. The default arguments in the next play allow the overlap.
    EXPECT_EQ(&controller->PlayOneShotClip(clip, false, 1, 0.2f), &first);
    EXPECT_EQ(CountLogged("[AudioController] Don't overlap SFX sine"), 1);
    AudioSource& second = controller->PlayOneShotClip(clip);
    EXPECT_NE(&second, &first);
    EXPECT_EQ(first.Host().name, "AudioOneShot");
    EXPECT_EQ(first.Group(), &engine::AudioMixer::SoundEffects());
    EXPECT_GT(Frames(4), 0.2f);

    controller->isSfxOn(false);
    EXPECT_EQ(engine::AudioMixer::SoundEffects().VolumeDb(), AudioController::MUTE_CUTOFF_DB);
    EXPECT_EQ(Frames(4), 0.f);
    controller->isSfxOn(true);

    controller->Pause();
    EXPECT_EQ(first.PlayState(), AudioSource::State::Paused);
    // While paused a fresh one-shot needs a new source: the paused ones are set aside.
    AudioSource& third = controller->PlayOneShotClip(Sine(300, 1, "other"));
    EXPECT_NE(&third, &first);
    EXPECT_NE(&third, &second);
    controller->UnPause();
    EXPECT_TRUE(first.IsPlaying() && second.IsPlaying());

    controller->StopOneShot(clip);
    // StopOneShot silences the source but leaves it playing; it takes StopAllAudio to end it.
    EXPECT_EQ(first.Volume(), 0.f);
    EXPECT_TRUE(first.IsPlaying());
    controller->StopAllAudio();
    EXPECT_FALSE(first.IsPlaying() || third.IsPlaying());
}
