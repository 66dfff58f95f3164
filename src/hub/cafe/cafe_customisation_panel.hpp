#pragma once
// The cafe's customisation mode on screen: a prompt to pick something in the room, then a row of
// what could stand in its place. Closing it sets the dolls walking again.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "framework/panels/panel.hpp"

namespace knickets {

class CafeController;
class CafeObject;

class CafeCustomisationPanel : public Panel {
public:
    engine::Ref<engine::Object> selectText;
    engine::Ref<CafeController> cafeController;
    engine::Ref<engine::Object> contentPanel;
    engine::TemplateBuilder customiseCell;
    engine::Ref<engine::Object> cameraFollow;
    engine::Ref<engine::Object> backButton;   // handed to the cafe, which shows it while a slot is picked
    engine::Ref<engine::Object> choicesCard;  // holds the cells; shown only while there are some

    void CafeObjectPressed(const std::vector<CafeObject*>& objectsOfType, engine::Object& slot);
    void ChangeCameraScrollStatus(bool state, engine::Object* selected);
    void CloseButtonPressed();
    void BackButtonPressed();
    void WallpaperButtonPressed() {}
    void TrimButtonPressed() {}
    void FloorsButtonPressed() {}
    /// The back key leaves the mode as the close button does.
    void Close() override { CloseButtonPressed(); }

    void OnShow() override;
    void OnHide() override;
    void OnDisable() override;

private:
    CafeController* Controller();
    void ClearCells();
};

}  // namespace knickets
