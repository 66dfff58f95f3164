/*
 * Plays the clip in `sound` through the shared interface sound players.
 */
#include "framework/controls/play_sound_on_click.hpp"

#include "framework/controls/ui_sound.hpp"

namespace knickets {

void PlaySoundOnClick::PlaySound() {
    UiSound::PlayOnce(sound);
}

}  // namespace knickets
