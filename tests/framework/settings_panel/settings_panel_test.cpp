// The settings panel's switches: flipped by the panel, heard at once by the mixer and the advert
// manager, and on disk (the store is read back from its file).
#include "framework/settings_panel/settings_panel.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/ads/qf_ad_manager.hpp"
#include "framework/audio/audio_fixture.hpp"
#include "framework/prefs/qf_player_prefs.hpp"

using namespace knickets;

TEST_F(AudioManagerTest, SettingsSwitchesAreHeardAndStored) {
    QFAdManager::Init();
    auto& panel = engine::SceneManager::Active().CreateRoot("SettingsPanel").Add<SettingsPanel>();
    QFAudioManager::Play(Sine(300, 2), true);
    EXPECT_GT(Frames(4), 0.2f);

    panel.OnMusicToggle();
    panel.OnSfxToggle();
    panel.OnAdsToggle();
    EXPECT_EQ(engine::AudioMixer::Music().VolumeDb(), QFAudioManager::MUTE_VOLUME);
    EXPECT_EQ(engine::AudioMixer::SoundEffects().VolumeDb(), QFAudioManager::MUTE_VOLUME);
    EXPECT_EQ(Frames(4), 0.f);
    EXPECT_FALSE(QFAdManager::AdsEnabled());

    Reopen();
    for (const char* key :
         {QFAudioManager::MUSIC_SAVE_KEY, QFAudioManager::SOUNDEFFECTS_SAVE_KEY, QFAdManager::ADS_SAVE_KEY}) {
        EXPECT_FALSE(QFPlayerPrefs::GetBool(key, true)) << key;
    }

    panel.OnSfxToggle();
    EXPECT_EQ(engine::AudioMixer::SoundEffects().VolumeDb(), QFAudioManager::PLAYING_VOLUME);
    EXPECT_GT(Frames(4), 0.2f);
}
