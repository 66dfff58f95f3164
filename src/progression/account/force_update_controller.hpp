#pragma once
// The request to update the game: a dialog with no way out that sends a grown-up, through the gate, to
// the game's store page, and comes back a moment later. It comes when the backend's configuration names
// a lowest version this one is below; as every configured value, a new one counts from the next launch.
#include "engine/core/routine.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Scene;
}

namespace knickets {

class ForceUpdateController : public engine::Component {
public:
    static constexpr float DELAY_SECONDS = 1;  // scaled
    static constexpr const char* HEADER_TERM = "ForceUpdatePanel/Header";
    static constexpr const char* BODY_TERM = "ForceUpdatePanel/Body";
    /// The configuration's key for the lowest version that may still play, as "1.2.0".
    static constexpr const char* MINIMUM_VERSION_KEY = "minimumGameVersion";

    void ShowUpdateRequest(bool reloadAll);
    /// The dialog's tick.
    void OnPressed();
    /// The gate answered: the store page, and the dialog again.
    void OnIOSSuccess();
    /// After every load: a place that has just come up would have swept the dialog away, so it comes back.
    void CheckUpdate(engine::Scene& scene);
    /// Once the backend knows the player: asks whether this version may still play.
    void QFNetForceUpdateCheck();
    bool UpdateRequired() const { return required_; }

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine RequestRoutine(bool reloadAll);
    bool required_ = false;
};

}  // namespace knickets
