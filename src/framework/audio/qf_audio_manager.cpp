/*
 * Builds the audio service on first need and holds the state that the music, effect and pause code
 * share. The accessors below call Init first, so whichever runs first creates the host, its two
 * music channels and the saved switches. A flipped switch reaches the mixer through its observer
 * callback, which writes a level in dB. Named sounds go through Bank, which caches by name, and on
 * to BankEntry, which picks a random entry.
 */
#include "framework/audio/qf_audio_manager.hpp"

#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/prefs/qf_player_prefs.hpp"

namespace knickets {

void QFAudioManager::Init() {
    // The reference turns empty once the host is destroyed, so the next call after that builds
    // everything anew.
    if (instance_) return;
    QFPlayerPrefs::Init();
    // The service lives for the whole run; only a torn-down engine (between tests) makes it again, and
    // then nothing of the old one may linger.
    audioSources_.clear();
    pausedSources_.clear();
    clipLastPlayTimes_.clear();
    audioBanks_.clear();
    musicFadeRoutine_ = {};

    engine::Object& host = engine::SceneManager::Active().CreateRoot("QFAudioManager");
    instance_ = &host.Add<QFAudioManager>();
    engine::SceneManager::KeepAcrossLoads(host);
    QFLog::Log("QFAudioManager created", "green");

    audioMixer_ = QFAudioMixer::Load(QFAudioMixer::ASSET_NAME);
    musicMixerGroup_ = nullptr;
    soundEffectsMixerGroup_ = nullptr;
    // Without a mixer or a matching group the pointers stay null, and the channels are given a
    // null group.
    if (audioMixer_) {
        const auto music = audioMixer_->FindMatchingGroups("Music");
        const auto effects = audioMixer_->FindMatchingGroups("SoundEffects");
        if (!music.empty()) musicMixerGroup_ = music.front();
        if (!effects.empty()) soundEffectsMixerGroup_ = effects.front();
    }

    musicChannel1_ = &host.Add<engine::AudioSource>();
    musicChannel2_ = &host.Add<engine::AudioSource>();
    musicChannel1_->SetGroup(musicMixerGroup_);
    musicChannel2_->SetGroup(musicMixerGroup_);
    // Channel 1 counts as current although it is silent, so the first track played goes onto
    // channel 2.
    currentMusicSource_ = musicChannel1_;
    // Until PlayMusic stores a track's volume here, a resume goes back to the channel's own
    // initial level.
    musicPaused1_ = {musicChannel1_, musicChannel1_->Volume()};
    musicPaused2_ = {musicChannel2_, musicChannel2_->Volume()};

    musicEnabled_ = std::make_unique<ObservablePrefBool>(MUSIC_SAVE_KEY, true);
    soundEnabled_ = std::make_unique<ObservablePrefBool>(SOUNDEFFECTS_SAVE_KEY, true);
    musicEnabled_->AddObserver(&QFAudioManager::OnMusicEnabledChanged);
    soundEnabled_->AddObserver(&QFAudioManager::OnSoundEffectEnabledChanged);
}

void QFAudioManager::Start() {
    // Until now the mixer's own levels held.
    OnSoundEffectEnabledChanged();
    OnMusicEnabledChanged();
}

Observable<bool>& QFAudioManager::MusicEnabled() {
    Init();
    return *musicEnabled_;
}

Observable<bool>& QFAudioManager::SoundEffectsEnabled() {
    Init();
    return *soundEnabled_;
}

void QFAudioManager::OnMusicEnabledChanged() {
    // Either may still be null, and then the mixer is left as it is.
    if (!audioMixer_ || !musicEnabled_) return;
    audioMixer_->SetFloat(QFAudioMixer::MUSIC_VOLUME, musicEnabled_->Value() ? PLAYING_VOLUME : MUTE_VOLUME);
}

void QFAudioManager::OnSoundEffectEnabledChanged() {
    if (!audioMixer_ || !soundEnabled_) return;
    audioMixer_->SetFloat(QFAudioMixer::SOUND_EFFECTS_VOLUME, soundEnabled_->Value() ? PLAYING_VOLUME : MUTE_VOLUME);
}

engine::AudioSource& QFAudioManager::MusicChannel1() {
    Init();
    return *musicChannel1_;
}

engine::AudioSource& QFAudioManager::MusicChannel2() {
    Init();
    return *musicChannel2_;
}

engine::AudioSource& QFAudioManager::CurrentMusicSource() {
    Init();
    return *currentMusicSource_;
}

PausedAudio& QFAudioManager::PausedOf(const engine::AudioSource& channel) {
    // Any source other than channel 1 gets channel 2's record, so pass only a music channel.
    return musicChannel1_ == &channel ? musicPaused1_ : musicPaused2_;
}

std::shared_ptr<QFAudioBank> QFAudioManager::Bank(const std::string& bankName) {
    // One lookup both finds and reserves the slot, and LoadBank runs only when the name is new.
    auto [slot, added] = audioBanks_.try_emplace(bankName);
    if (added) slot->second = QFAudioBank::LoadBank(bankName);
    return slot->second;
}

const AudioGroupClip* QFAudioManager::BankEntry(const std::string& groupName, const std::string& bankName) {
    const std::shared_ptr<QFAudioBank> bank = Bank(bankName);
    if (!bank) {
        QFLog::LogError("AudioBank " + bankName + " does not exists");
        return nullptr;
    }
    const AudioGroupClip* entry = bank->GetRandomClip(groupName);
    if (!entry) QFLog::LogError(groupName + " does not exist in " + bankName);
    return entry;
}

void QFAudioManager::UnloadBank(const std::string& bankName) {
    auto found = audioBanks_.find(bankName);
    if (found == audioBanks_.end()) return;
    // A name that failed to load has a null slot; erasing that too allows another try.
    if (found->second) found->second->UnloadBank();
    audioBanks_.erase(found);
}

}  // namespace knickets
