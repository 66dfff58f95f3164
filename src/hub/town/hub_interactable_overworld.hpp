#pragma once
// A street's marker on the town map. It pops up when the middle of the view comes near and, when
// tapped, flies the camera to it and opens the street.
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/scene.hpp"
#include "framework/core/scenes.hpp"
#include "hub/streets/hub_interactable_object.hpp"

namespace knickets {

class QuestHolderOverworld;

class HubInteractableOverworld : public HubInteractableObject {
public:
    static constexpr const char* POP_UP_BOOL = "PopUp";
    static constexpr float MARKER_DEPTH = 3;
    static constexpr engine::Vec3 MARKER_EULER{90, 180, 0};
    static constexpr float MARKER_SCALE = 11;

    Scenes street = Scenes::None;
    engine::TemplateBuilder hubTouchIndicatorPrefab;
    engine::Ref<engine::Animator> popUpAnimators;
    float popUpRange = 10;
    float deadZoneBoundary = 2;
    std::vector<engine::Ref<QuestHolderOverworld>> questHolders;  // found below it when it wakes

    Scenes Street() const { return street; }
    void Wake() override;
    void Start() override;
    void OnDestroy() override;
    /// Hands this street's quests to its markers, in order; markers left over hide.
    void InitialiseSlots();
    void Interact() override;
    void PopUp(bool onScreen);
    void SetCameraLocation(engine::Vec3 position);
    bool IsPoppedUp() const { return poppedUp_; }

private:
    void ShowTapMark();
    bool poppedUp_ = false;
};

}  // namespace knickets
