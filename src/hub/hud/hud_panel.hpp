#pragma once
// The heads-up panel of the streets, the cafe and the town: the way to the map, the quests, the book
// and the gifts.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "framework/core/scenes.hpp"
#include "framework/panels/panel.hpp"
#include "framework/purchases/purchase_listeners.hpp"

namespace knickets {

class HUDPanel : public Panel, public IPurchaseListener {
public:
    engine::Ref<engine::Object> cafeButton;
    std::vector<engine::Ref<engine::Object>> cafeButtons;
    engine::Ref<engine::Object> cafeHalfButton;
    engine::Ref<engine::Object> customizeButton;
    engine::Ref<engine::Object> eventButton;
    engine::Ref<engine::Object> getItemsButton;
    std::vector<engine::Ref<engine::Object>> mapButtons;
    engine::Ref<engine::Object> myCollectionButton;
    std::vector<engine::Ref<engine::Object>> myCollectionButtonsOff;
    engine::Ref<engine::Object> questButton;
    std::vector<engine::Ref<engine::Object>> regularButtons;
    engine::Ref<engine::Object> starterPackButton;
    engine::Ref<engine::Text> starterPackTimeLabel;
    engine::Ref<engine::Text> eventTimeLabel;  // the time left before the event locks

    // Button handlers.
    void CafeButtonPressed();
    void LevelButtonPressed();
    void KeyButtonPressed();
    void GemButtonPressed();
    void StarterPackButtonPressed();
    void SettingsButtonPressed();
    void MoreGamesButtonPressed();
    void MyKnicketsButtonPressed();
    void QuestsButtonPressed();
    void PipwickButtonPressed();
    void CustomiseButtonPressed();
    void GetItemsButtonPressed();
    /// Opens the quest panel on the event's page.
    void EventButtonPressed();

    engine::Object* GetQuestButton() const { return questButton.Get(); }
    engine::Object* GetCafeButton() const { return cafeButton.Get(); }
    engine::Object* GetHalfCafeButton() const { return cafeHalfButton.Get(); }
    engine::Object* GetGetItemsButton() const { return getItemsButton.Get(); }
    engine::Object* GetCustomiseButton() const { return customizeButton.Get(); }
    void ActivateEventButton();

    /// Shows the buttons that belong to a place.
    void ArrangeFor(Scenes place);
    /// The same for the place now loaded; in the collection screen the HUD and its panels go away.
    void ShowButtons();

    void Wake() override;
    void OnDestroy() override;
    void Update() override;
    void Close() override;
    void OnShow() override;
    void OnHide() override;
    void OnPurchaseSuccess(const std::string& itemName) override;

private:
    /// The event button shows while an event runs, with the time it has left.
    void ArrangeEventButton();
    void UpdateEventButton();
    /// The starter pack's button shows while its offer runs, with the time it has left.
    void ArrangeStarterPackButton();
    void UpdateStarterPackButton();
};

}  // namespace knickets
