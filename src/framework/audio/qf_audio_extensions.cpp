#include "framework/audio/qf_audio_extensions.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/time.hpp"
#include "framework/singleton/coroutine_helper.hpp"

namespace knickets {

namespace {
// One entry per source that has ever faded; an empty handle once its fade is over.
std::unordered_map<const engine::AudioSource*, engine::RoutineHandle>& RunningFades() {
    static std::unordered_map<const engine::AudioSource*, engine::RoutineHandle> fades;
    return fades;
}
}  // namespace

void QFAudioExtensions::FadeTo(engine::AudioSource& source, float targetVolume, float time, AfterFadeAction action) {
    RunningFades()[&source].Stop();
    // A fade of no length finishes inside StartRoutine and clears its entry; the finished handle stored
    // here afterwards is harmless to stop.
    engine::RoutineHandle started =
        CoroutineHelper::Instance().StartRoutine(FadeRoutine(engine::Ref(source), targetVolume, time, action));
    RunningFades()[&source] = started;
}

void QFAudioExtensions::StopFade(const engine::AudioSource& source) {
    auto found = RunningFades().find(&source);
    if (found == RunningFades().end()) return;
    found->second.Stop();
    found->second = {};
}

bool QFAudioExtensions::IsFading(const engine::AudioSource& source) {
    auto found = RunningFades().find(&source);
    return found != RunningFades().end() && found->second.Running();
}

engine::Routine QFAudioExtensions::FadeRoutine(engine::Ref<engine::AudioSource> source, float targetVolume, float time,
                                               AfterFadeAction action) {
    if (!source) co_return;
    const float startVolume = source->Volume();
    float elapsed = 0;
    while (elapsed < time) {
        elapsed += engine::Time::UnscaledDelta();
        source->SetVolume(std::clamp(std::lerp(startVolume, targetVolume, std::min(elapsed / time, 1.f)), 0.f, 1.f));
        co_await engine::wait::NextFrame{};
        if (!source) co_return;
    }
    source->SetVolume(targetVolume);
    if (action == AfterFadeAction::Stop) source->Stop();
    if (action == AfterFadeAction::Pause) source->Pause();
    RunningFades()[source.Get()] = {};
}

}  // namespace knickets
