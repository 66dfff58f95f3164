#pragma once
// A line of words over a game that goes away at the next lifted finger. For the first half second
// after it appears, touches are ignored, so the tap that opened it does not close it too.
#include <functional>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

class BasicTextUpdater;

class InGameMessage : public engine::Component {
public:
    static constexpr float LOCK_SECONDS = 0.5f;  // scaled

    engine::Ref<BasicTextUpdater> _speechText;
    std::function<void()> onCompleteCallback;

    void ShowSingleMessage(const std::string& message);
    void SetMessageTerm(const std::string& messageTerm);
    void HideScreen();
    bool TouchLocked() const { return lockTouch_; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Routine LockBriefly();

    bool lockTouch_ = false;
};

/// Runs its event a moment after it is asked to; asking again restarts the wait.
class DelayedEventTrigger : public engine::Component {
public:
    std::function<void()> OnDelayedEvent;
    float delayTime = 0.5f;  // scaled seconds

    void Invoke();

private:
    engine::Routine Wait();
    engine::RoutineHandle currentEvent_;
};

}  // namespace knickets
