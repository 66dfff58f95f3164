// Music: track changes between the two channels, and re-levelling the track that plays.
#include "framework/audio/qf_audio_extensions.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/singleton/coroutine_helper.hpp"

namespace knickets {

void QFAudioManager::PlayMusic(engine::ClipPtr clip, float fadeTime, float volume, bool loop, FadeTypes fadeType) {
    Init();
    engine::AudioSource& playing = *currentMusicSource_;
    if (clip == playing.Clip() && playing.IsPlaying()) {
        // The same track: only its level moves; the volume it resumes at stays as it was.
        QFAudioExtensions::FadeTo(playing, volume, fadeTime, AfterFadeAction::Nothing);
        return;
    }
    // Fades the older change started run on until something replaces them.
    musicFadeRoutine_.Stop();
    musicFadeRoutine_ = {};

    const bool ontoChannel1 = currentMusicSource_ == musicChannel2_;
    engine::AudioSource& next = ontoChannel1 ? *musicChannel1_ : *musicChannel2_;
    engine::AudioSource& previous = ontoChannel1 ? *musicChannel2_ : *musicChannel1_;
    // A quick change after another can find this channel still fading out to a stop, which would silence
    // the new track when it ends.
    QFAudioExtensions::StopFade(next);
    next.Play(std::move(clip), 0, loop);
    currentMusicSource_ = next;
    PausedOf(next).startVolume = volume;
    // Onto channel 1 the new track rises from the first frame; onto channel 2 it waits for the old one to go.
    if (ontoChannel1) QFAudioExtensions::FadeTo(next, volume, fadeTime, AfterFadeAction::Nothing);

    musicFadeRoutine_ = CoroutineHelper::Instance().StartRoutine(
        FadeMusicRoutine(engine::Ref(previous), engine::Ref(next), fadeTime, volume, fadeType));
}

void QFAudioManager::PlayMusic(const std::string& musicName, const std::string& bankName, float fadeTime, float volume,
                               bool loop, FadeTypes fadeType) {
    Init();
    const AudioGroupClip* entry = BankEntry(musicName, bankName);
    if (!entry) return;
    if (!entry->clip) {
        QFLog::LogError(musicName + " does not exist in " + bankName);
        return;
    }
    PlayMusic(entry->clip, fadeTime, entry->volume * volume, loop, fadeType);
}

engine::Routine QFAudioManager::FadeMusicRoutine(engine::Ref<engine::AudioSource> previous,
                                                 engine::Ref<engine::AudioSource> current, float fadeTime, float volume,
                                                 FadeTypes fadeType) {
    if (!previous || !current) co_return;
    switch (fadeType) {
        case FadeTypes::FadeOutFadeIn:
            QFAudioExtensions::FadeTo(*previous, 0, fadeTime * 0.5f, AfterFadeAction::Stop);
            co_await CoroutineHelper::WaitForRealSeconds(fadeTime * 0.5f);
            if (!current) co_return;
            QFAudioExtensions::FadeTo(*current, volume, fadeTime * 0.5f, AfterFadeAction::Nothing);
            co_await CoroutineHelper::WaitForRealSeconds(fadeTime * 0.5f);
            break;
        case FadeTypes::CrossFade:
            QFAudioExtensions::FadeTo(*previous, 0, fadeTime, AfterFadeAction::Stop);
            QFAudioExtensions::FadeTo(*current, volume, fadeTime, AfterFadeAction::Nothing);
            co_await CoroutineHelper::WaitForRealSeconds(fadeTime);
            break;
    }
    if (!previous || !current) co_return;
    previous->SetVolume(0);
    previous->Stop();
    previous->SetClip(nullptr);
    current->SetVolume(volume);
    musicFadeRoutine_ = {};
}

}  // namespace knickets
