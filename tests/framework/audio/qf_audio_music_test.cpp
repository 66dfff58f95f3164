// Music on the two channels: track changes, re-levelling, pause and resume, all in real time.
#include "audio_fixture.hpp"
#include "engine/core/time.hpp"
#include "framework/audio/qf_audio_extensions.hpp"

using namespace knickets;
using engine::AudioSource;

TEST_F(AudioManagerTest, TrackChangeFadesInRealTimeWhileTheGameIsFrozen) {
    const auto town = Sine(300, 3, "town");
    const auto street = Sine(500, 3, "street");
    engine::Time::SetScale(0);
    QFAudioManager::PlayMusic(town, 0);
    AudioSource& first = QFAudioManager::CurrentMusicSource();
    EXPECT_EQ(&first, &QFAudioManager::MusicChannel2());
    EXPECT_EQ(first.Volume(), 1.f);
    const float full = Frames(4);
    EXPECT_GT(full, 0.2f);

    QFAudioManager::PlayMusic(street, 1, 0.6f);
    AudioSource& second = QFAudioManager::CurrentMusicSource();
    ASSERT_EQ(&second, &QFAudioManager::MusicChannel1());
    // Onto channel 1 the new track rises from the start while the old one fades out over the first half.
    Seconds(0.25f);
    EXPECT_GT(second.Volume(), 0.f);
    EXPECT_NEAR(first.Volume(), 0.5f, 0.05f);
    Seconds(0.3f);
    EXPECT_FALSE(first.IsPlaying());
    Seconds(0.5f);
    EXPECT_EQ(second.Volume(), 0.6f);
    EXPECT_EQ(first.Clip(), nullptr);
    EXPECT_NEAR(Frames(4), 0.6f * full, 0.02f * full);
    EXPECT_EQ(engine::Time::Now(), 0.f);  // not one moment of game time went by

    // Back onto channel 2: it stays silent while the old track leaves.
    QFAudioManager::PlayMusic(town, 1);
    Seconds(0.4f);
    EXPECT_EQ(QFAudioManager::MusicChannel2().Volume(), 0.f);
    Seconds(0.7f);
    EXPECT_EQ(QFAudioManager::MusicChannel2().Volume(), 1.f);
}

TEST_F(AudioManagerTest, CrossFadeMovesBothTracksTogether) {
    QFAudioManager::PlayMusic(Sine(300, 4, "a"), 0);
    QFAudioManager::PlayMusic(Sine(400, 4, "b"), 2, 1, true, QFAudioManager::FadeTypes::CrossFade);
    Seconds(1);
    EXPECT_NEAR(QFAudioManager::MusicChannel2().Volume(), 0.5f, 0.05f);
    EXPECT_NEAR(QFAudioManager::MusicChannel1().Volume(), 0.5f, 0.05f);
    Seconds(1.1f);
    EXPECT_FALSE(QFAudioManager::MusicChannel2().IsPlaying());
    EXPECT_EQ(QFAudioManager::MusicChannel1().Volume(), 1.f);
}

TEST_F(AudioManagerTest, QuickChangesNeverSilenceTheNewTrack) {
    // A change onto channel 2 while an older change is still fading channel 2 out to a stop.
    QFAudioManager::PlayMusic(Sine(300, 4, "first"), 0);
    QFAudioManager::PlayMusic(Sine(400, 4, "second"), 1);
    Seconds(0.1f);
    // The older fade would end before this change's first half does.
    QFAudioManager::PlayMusic(Sine(500, 4, "third"), 1);
    Seconds(1.2f);
    AudioSource& third = QFAudioManager::CurrentMusicSource();
    EXPECT_EQ(&third, &QFAudioManager::MusicChannel2());
    EXPECT_TRUE(third.IsPlaying());
    EXPECT_EQ(third.Volume(), 1.f);
    EXPECT_FALSE(QFAudioManager::MusicChannel1().IsPlaying());
    EXPECT_GT(Frames(4), 0.2f);
}

TEST_F(AudioManagerTest, SameTrackOnlyReLevelsAndResumeReturnsToTheRememberedVolume) {
    const auto tune = Sine(300, 4);
    QFAudioManager::PlayMusic(tune, 0);
    AudioSource& channel = QFAudioManager::CurrentMusicSource();
    QFAudioManager::PlayMusic(tune, 0.5f, 0.6f);
    EXPECT_EQ(&QFAudioManager::CurrentMusicSource(), &channel);
    Seconds(0.6f);
    EXPECT_EQ(channel.Volume(), 0.6f);

    engine::Time::SetScale(0);
    QFAudioManager::PauseMusic(0.25f);
    Seconds(0.1f);
    EXPECT_TRUE(channel.IsPlaying());  // still fading out
    Seconds(0.2f);
    EXPECT_EQ(channel.PlayState(), AudioSource::State::Paused);
    EXPECT_EQ(Frames(2), 0.f);

    QFAudioManager::ResumeMusic(0.5f);
    Seconds(0.6f);
    EXPECT_TRUE(channel.IsPlaying());
    EXPECT_EQ(channel.Volume(), 1.f);
    // The other channel was stopped, and resuming never starts a stopped channel.
    EXPECT_FALSE(QFAudioManager::MusicChannel1().IsPlaying());
}

TEST_F(AudioManagerTest, SameTrackWhilePausedIsAFullChange) {
    const auto tune = Sine(300, 4);
    QFAudioManager::PlayMusic(tune, 0);
    QFAudioManager::PauseMusic(0);
    QFAudioManager::PlayMusic(tune, 0);
    EXPECT_EQ(&QFAudioManager::CurrentMusicSource(), &QFAudioManager::MusicChannel1());
    EXPECT_TRUE(QFAudioManager::MusicChannel1().IsPlaying());
    EXPECT_FALSE(QFAudioManager::MusicChannel2().IsPlaying());
    EXPECT_GT(Frames(4), 0.2f);
}

TEST_F(AudioManagerTest, MissingTrackStillChangesChannelsAndEndsInSilence) {
    QFAudioManager::PlayMusic(Sine(300, 4), 0);
    QFAudioManager::PlayMusic(nullptr, 0);
    EXPECT_EQ(&QFAudioManager::CurrentMusicSource(), &QFAudioManager::MusicChannel1());
    EXPECT_EQ(Frames(3), 0.f);
}

TEST_F(AudioManagerTest, FadeOfNoLengthIsDoneBeforeItReturns) {
    QFAudioManager::PlayMusic(Sine(300, 4), 0);
    AudioSource& channel = QFAudioManager::CurrentMusicSource();
    struct Case {
        AfterFadeAction action;
        AudioSource::State state;
    };
    for (const Case c : {Case{AfterFadeAction::Nothing, AudioSource::State::Playing},
                         Case{AfterFadeAction::Pause, AudioSource::State::Paused},
                         Case{AfterFadeAction::Stop, AudioSource::State::Stopped}}) {
        channel.UnPause();
        QFAudioExtensions::FadeTo(channel, 0.25f, 0, c.action);
        EXPECT_EQ(channel.Volume(), 0.25f);
        EXPECT_EQ(channel.PlayState(), c.state);
        EXPECT_FALSE(QFAudioExtensions::IsFading(channel));
    }
}
