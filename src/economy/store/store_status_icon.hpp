#pragma once
// The padlock over a shop building, shown while its shop is locked and told again whenever a shop may
// have opened.
#include "economy/store/store_settings_controller.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

class StoreStatusIcon : public engine::Component, public StoreSettingsController::StoreUnlockListener {
public:
    Scenes lockedGame = Scenes::None;
    /// The padlock; the first picture among the children when left unset.
    engine::Ref<engine::Object> lockImage;
    bool unlocked = false;

    void UpdateLockedStatus() override;

    void Wake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace knickets
