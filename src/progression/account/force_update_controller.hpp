#pragma once
// The request to update the game: a dialog with no way out that sends a grown-up, through the gate, to
// the game's store page, and comes back a moment later. Nothing asks for it yet; it is ready for the
// day the backend says this version is too old.
#include "engine/core/routine.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

class ForceUpdateController : public engine::Component {
public:
    static constexpr float DELAY_SECONDS = 1;  // scaled
    static constexpr const char* HEADER_TERM = "ForceUpdatePanel/Header";
    static constexpr const char* BODY_TERM = "ForceUpdatePanel/Body";

    void ShowUpdateRequest(bool reloadAll);
    /// The dialog's tick.
    void OnPressed();
    /// The gate answered: the store page, and the dialog again.
    void OnIOSSuccess();
    /// Asked after every load and of the backend; neither has anything to say yet.
    void CheckUpdate() {}
    void QFNetForceUpdateCheck() {}

    void OnDisable() override;

private:
    engine::Routine RequestRoutine(bool reloadAll);
};

}  // namespace knickets
