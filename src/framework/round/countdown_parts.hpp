#pragma once
// The pieces of the 3-2-1: an older countdown's numbers, the sounds the countdown's clip calls, and a
// button that pauses or resumes.
#include "engine/audio/audio_clip.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

/// The older countdown: its numbers start hidden.
class UI_Countdown : public engine::Component {
public:
    engine::Ref<engine::Object> numberThree;
    engine::Ref<engine::Object> numberTwo;
    engine::Ref<engine::Object> numberOne;
    engine::Ref<engine::Object> numberGo;

    void Wake() override;
};

/// Sounds of the countdown; its clip's events call these.
class UI_InGame_Countdown : public engine::Component {
public:
    engine::ClipPtr audioCountdownBoop;
    engine::ClipPtr audioCountdownComplete;

    void PlayCountdownBoop();
    void PlayCountdownComplete();
};

class UI_TogglePause : public engine::Component {
public:
    void TogglePause();
    void ResumeGame();
    void PauseGame();
};

}  // namespace knickets
