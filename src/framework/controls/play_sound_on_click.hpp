#pragma once
// A sound for a button that has none of its own; bind PlaySound to its click.
#include "engine/audio/audio_clip.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

class PlaySoundOnClick : public engine::Component {
public:
    engine::ClipPtr sound;

    void PlaySound();
};

}  // namespace knickets
