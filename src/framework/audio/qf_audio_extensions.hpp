#pragma once
// Volume fades for any audio source, in real time so that they go on while the game is frozen. A source
// has at most one fade: starting another ends the one before where it stood.
#include "engine/audio/audio_source.hpp"
#include "engine/core/routine.hpp"

namespace knickets {

/// What a fade does to its source once it reaches its volume.
enum class AfterFadeAction { Stop = 0, Pause = 1, Nothing = 2 };

class QFAudioExtensions {
public:
    /// Moves the volume in a straight line to `targetVolume` over `time` real seconds, then applies `action`.
    /// With a time of 0 or less the volume and the action are applied before this returns.
    static void FadeTo(engine::AudioSource& source, float targetVolume, float time,
                       AfterFadeAction action = AfterFadeAction::Nothing);
    /// Ends the source's running fade where it stands, without its action.
    static void StopFade(const engine::AudioSource& source);
    static bool IsFading(const engine::AudioSource& source);

private:
    static engine::Routine FadeRoutine(engine::Ref<engine::AudioSource> source, float targetVolume, float time,
                                       AfterFadeAction action);
};

}  // namespace knickets
