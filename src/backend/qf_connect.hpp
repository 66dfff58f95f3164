#pragma once
// Whether the backend answers: a silent probe of "connect" every few seconds of real time and at
// every return from the background, announced whenever the answer changes.
#include <functional>

#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"

namespace Quillfen::Networking {

class QFConnect : public engine::Component {
public:
    /// Creates the probe object once, kept across scene loads; polling starts when a period is set.
    static void Init();
    static QFConnect* Instance();

    static bool Connected();
    /// The first answer is always announced, later ones only when they differ.
    static void SetConnected(bool value);
    static engine::Signal<bool>& onConnectedStateChanged();
    static void TriggerConnectionCheck();

    /// Forgets the last answer (tests).
    static void Reset();

    void OnAppPause(bool paused) override;
    void OnDestroy() override;

private:
    engine::Routine Poll(float frequency);
};

}  // namespace Quillfen::Networking
