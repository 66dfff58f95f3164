// The music and effects switches: saved, applied at the mixer, never stopping a sound.
#include "audio_fixture.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/prefs/qf_player_prefs.hpp"

using namespace knickets;

TEST_F(AudioManagerTest, SwitchesMuteTheirGroupAreSavedAndHoldAfterARestart) {
    struct Case {
        const char* key;
        Observable<bool>& (*switchOf)();
        engine::MixerGroup& group;
        bool music;
    };
    for (const Case c : {Case{"QF_SoundEffectsEnabled", &QFAudioManager::SoundEffectsEnabled,
                              engine::AudioMixer::SoundEffects(), false},
                         Case{"QF_MusicEnabled", &QFAudioManager::MusicEnabled, engine::AudioMixer::Music(), true}}) {
        SCOPED_TRACE(c.key);
        engine::AudioSource* playing = nullptr;
        if (c.music) {
            QFAudioManager::PlayMusic(Sine(300, 2), 0);
            playing = &QFAudioManager::CurrentMusicSource();
        } else {
            playing = QFAudioManager::Play(Sine(300, 2), true).Get();
        }
        engine::AudioSource& source = *playing;
        EXPECT_GT(Frames(4), 0.2f);

        c.switchOf() = false;
        EXPECT_EQ(c.group.VolumeDb(), QFAudioManager::MUTE_VOLUME);
        EXPECT_FALSE(QFPlayerPrefs::GetBool(c.key, true));
        EXPECT_EQ(Frames(4), 0.f);
        EXPECT_TRUE(source.IsPlaying());  // muted, never stopped: it keeps its place
        const auto reached = source.TimeSamples();

        c.switchOf() = true;
        EXPECT_EQ(c.group.VolumeDb(), QFAudioManager::PLAYING_VOLUME);
        EXPECT_GT(Frames(4), 0.2f);
        EXPECT_GT(source.TimeSamples(), reached);

        c.switchOf() = false;
        QFAudioManager::StopAll();
        // A restart: the store is read back from its file and the mixer starts from its own level.
        engine::Engine::Shutdown();
        engine::AudioMixer::Reset();
        Reopen();
        engine::SceneManager::Load("Test");
        EXPECT_FALSE(c.switchOf().Value());
        EXPECT_EQ(c.group.VolumeDb(), 0.f);  // until the manager's first frame
        Frames(1);
        EXPECT_EQ(c.group.VolumeDb(), QFAudioManager::MUTE_VOLUME);
        c.switchOf() = true;
    }
}
