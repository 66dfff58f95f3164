#pragma once
// One slot of the vending machine: its pack sits on the shelf, and a bought copy swells, tips off the
// shelf, tumbles down into the tray, and comes back to the slot, hidden, when the pack opens.
#include <functional>

#include "economy/vending/mini_packs.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class UiImage;
}

namespace knickets::VendingMachine {

class MiniPackDispenser : public engine::Component {
public:
    /// The fall: how long it lasts and its pull in interface units per second squared.
    static constexpr float FALL_SECONDS = 2;
    static constexpr float FALL_GRAVITY = 2400;
    static constexpr const char* TRAY_NAME = "DroppedItems";

    engine::Ref<engine::UiImage> static_image;
    engine::Ref<engine::UiImage> dynamic_image;
    float start_height = 0;
    float startScale = 0.8f;
    float endScale = 1;
    float speed = 2;  // scale units per second
    MiniPacks miniPack = MiniPacks::BunBasket;

    void DropItem(std::function<void()> callback);

    void Start() override;

private:
    engine::Routine Drop(std::function<void()> callback);
    engine::Routine Fall();
    void Rest();
};

}  // namespace knickets::VendingMachine
