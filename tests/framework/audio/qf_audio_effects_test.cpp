// Sound effects through the manager, heard through the loopback device.
#include "audio_fixture.hpp"
#include "engine/core/time.hpp"
#include "framework/audio/qf_audio_extensions.hpp"
#include "framework/prefs/qf_player_prefs.hpp"

using namespace knickets;
using engine::AudioSource;

TEST_F(AudioManagerTest, MadeOnceOnAnObjectThatOutlivesScenes) {
    QFAudioManager::Init();
    QFAudioManager::Init();
    EXPECT_EQ(CountLogged("[QFAudioManager] QFAudioManager created"), 1);
    // Loading a scene replaces the active one; the host is still found because it belongs to the
    // surviving scene.
    engine::SceneManager::Load("Test");
    engine::Object* host = engine::FindObject("QFAudioManager");
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(&host->GetScene(), &engine::SceneManager::Surviving());
    EXPECT_EQ(&QFAudioManager::CurrentMusicSource(), &QFAudioManager::MusicChannel1());
    EXPECT_EQ(QFAudioManager::MusicChannel1().Group(), &engine::AudioMixer::Music());
}

TEST_F(AudioManagerTest, OneShotHandsBackItsSourceWhichIsReusedOnceItEnds) {
    const auto clip = Sine(440, 0.1f);
    auto source = QFAudioManager::Play(clip);
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Group(), &engine::AudioMixer::SoundEffects());
    EXPECT_GT(Frames(2), 0.2f);
    // The caller keeps it and bends it; that must not reach the next sound on it.
    source->SetPitch(2);
    source->SetMute(true);
    // The clip lasts 0.1 s, or 6 frames, and 2 have been played. Ten more at double pitch take it
    // past its end, which frees the source for the next play.
    EXPECT_EQ(Frames(10), 0.f);
    EXPECT_FALSE(source->IsPlaying());

    auto again = QFAudioManager::Play(Sine(300, 1), false, 0.5f);
    // Getting the same source back is what gives the next checks their meaning: pitch, mute and
    // volume must have been set anew.
    EXPECT_EQ(again, source);
    EXPECT_EQ(again->Pitch(), 1.f);
    EXPECT_FALSE(again->Mute());
    EXPECT_EQ(again->Volume(), 0.5f);
    EXPECT_GT(Frames(3), 0.1f);
}

TEST_F(AudioManagerTest, RepeatWindowRefusesTooSoonAndOnlyAllowedPlaysCount) {
    const auto clip = Sine(440, 1);
    // No window: three starts in one frame take three sources.
    auto a = QFAudioManager::Play(clip);
    auto b = QFAudioManager::Play(clip);
    auto c = QFAudioManager::Play(clip);
    ASSERT_TRUE(a && b && c);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);

    const auto bowling = Sine(200, 0.05f, "pin");
    struct Case {
        int framesLater;
        bool plays;
    };
    // 0.1 s window; each row counts from the last play that went ahead.
    for (const Case step : {Case{0, true}, Case{3, false}, Case{3, true}, Case{5, false}, Case{1, true}}) {
        // At 60 frames a second the window is 6 frames. After the first play, 3 frames later is
        // refused; another 3 make 6 and it plays, which would fail if the refused try had
        // restarted the window. Then 5 is refused and 5 + 1 = 6 plays.
        RunFrames(step.framesLater);
        EXPECT_EQ(bool(QFAudioManager::Play(bowling, false, 1, 0.1f)), step.plays) << engine::Time::FrameCount();
    }
    // A window of 0 lets a clip through even right after it was played, while a null clip is
    // refused whatever the window.
    EXPECT_TRUE(QFAudioManager::CanPlayClip(bowling, 0));
    EXPECT_FALSE(QFAudioManager::CanPlayClip(nullptr, -1));
}

TEST_F(AudioManagerTest, NoClipIsASilentNoOp) {
    // Creating the manager writes a log line of its own, so it must happen before the lines are
    // counted.
    QFAudioManager::Init();
    const size_t logged = QFLog::Logs().size();
    EXPECT_FALSE(QFAudioManager::Play(nullptr));
    EXPECT_FALSE(QFAudioManager::Play(nullptr, true, 1, 0.5f));
    EXPECT_EQ(engine::FindObject("AudioSource"), nullptr);  // no source was even taken
    EXPECT_EQ(QFLog::Logs().size(), logged);
    // A bank entry without a sound is the same.
    WriteBank("gaps", "hole\tAudio/Effects/none-such\t1\tno\n");
    EXPECT_FALSE(QFAudioManager::Play("hole", "gaps"));
    EXPECT_EQ(Frames(2), 0.f);
}

TEST_F(AudioManagerTest, PauseSilencesEffectsAtOnceAndANewSoundStillPlays) {
    auto looping = QFAudioManager::Play(Sine(300, 1), true, 0.8f);
    Frames(3);
    QFAudioManager::PauseAll(0.25f);
    // No frame has run since PauseAll, so effects do not wait for the 0.25 s fade.
    EXPECT_EQ(looping->PlayState(), AudioSource::State::Paused);
    const auto paused = looping->TimeSamples();

    auto fresh = QFAudioManager::Play(Sine(500, 1));
    ASSERT_TRUE(fresh);
    // A paused source is not free for reuse; taking it would lose the position from which the
    // looping sound has to resume.
    EXPECT_NE(fresh, looping);
    EXPECT_GT(Frames(5), 0.2f);
    EXPECT_EQ(looping->TimeSamples(), paused);

    QFAudioManager::ResumeAll(0);
    EXPECT_TRUE(looping->IsPlaying());
    EXPECT_EQ(looping->Volume(), 0.8f);
}

TEST_F(AudioManagerTest, ReusedSourceDropsTheFadeLeftOnIt) {
    // Paused, then stopped with a fade: the source goes back to the pool, paused, with a fade that ends in Stop.
    auto old = QFAudioManager::Play(Sine(300, 2), true);
    QFAudioManager::PauseSounds();
    QFAudioManager::StopSounds(1);
    QFAudioManager::ResumeSounds();  // nothing is left to resume
    EXPECT_EQ(old->PlayState(), AudioSource::State::Paused);

    auto next = QFAudioManager::Play(Sine(500, 2), true, 0.8f);
    // If another source were handed out, the checks below would say nothing about the leftover
    // fade, so the test ends here.
    ASSERT_EQ(next, old);
    EXPECT_FALSE(QFAudioExtensions::IsFading(*next));
    // This outlasts the old one-second fade, whose end would have stopped the new sound.
    EXPECT_GT(Seconds(1.5f), 0.2f);
    EXPECT_TRUE(next->IsPlaying());
    EXPECT_EQ(next->Volume(), 0.8f);
}

TEST_F(AudioManagerTest, StopSoundsFadesEveryEffectToAStopInRealTime) {
    auto a = QFAudioManager::Play(Sine(300, 2), true);
    auto b = QFAudioManager::Play(Sine(450, 2), true);
    // With game time frozen, a fade that ran on game time would not move at all.
    engine::Time::SetScale(0);
    QFAudioManager::StopSounds(0.5f);
    Seconds(0.25f);
    // Halfway through the 0.5 s fade the volume has gone from 1 to about 0.5. The next 0.3 s bring
    // the total to 0.55 s, just past its end.
    EXPECT_NEAR(a->Volume(), 0.5f, 0.05f);
    EXPECT_TRUE(b->IsPlaying());
    Seconds(0.3f);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_FALSE(b->IsPlaying());
    EXPECT_EQ(Frames(1), 0.f);
}

TEST_F(AudioManagerTest, PlayDelayedWaitsOnGameTime) {
    engine::Time::SetScale(0);
    QFAudioManager::PlayDelayed(Sine(440, 1), 0.5f);
    // A full second of real time passes, twice the delay, and nothing sounds because game time
    // stands still. Once it runs, 0.4 s is still too early and 0.4 + 0.2 = 0.6 s is past the 0.5 s
    // delay.
    EXPECT_EQ(Seconds(1), 0.f);
    engine::Time::SetScale(1);
    EXPECT_EQ(Seconds(0.4f), 0.f);
    EXPECT_GT(Seconds(0.2f), 0.2f);
}
