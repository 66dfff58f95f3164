#pragma once
// What the town and the streets do for the tutorial: the pans it asks for, the marker or shop it
// points at, and holding the camera still. It lives on the place's controller while that place is loaded.
#include "engine/scene/component.hpp"
#include "progression/tutorial/tutorial_world.hpp"

namespace knickets {

class HubTutorialWorld : public engine::Component, public TutorialWorld {
public:
    bool PanToStreet(Scenes street, std::function<void()> onArrival) override;
    engine::Object* StreetLocation(Scenes street) override;
    bool PanToGame(Scenes game, std::function<void()> onArrival) override;
    engine::Object* ShopForGame(Scenes game) override;
    bool MoveToLastPlayedGame() override;
    void DisableCameraPanning(bool locked) override;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace knickets
