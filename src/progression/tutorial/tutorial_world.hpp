#pragma once
// What the tutorial's steps ask of the town and the streets: pans, the things to point at, and the
// first reward. The place that is loaded provides it while it lives; with none, a step that needs it
// logs that it cannot go on and waits for the next trigger.
#include <functional>
#include <memory>

#include "engine/core/ref.hpp"
#include "engine/scene/object.hpp"
#include "framework/core/scenes.hpp"

namespace knickets {

class TutorialWorld {
public:
    virtual ~TutorialWorld() = default;

    /// The town: pans to the street's marker and calls back on arrival; false when it cannot.
    virtual bool PanToStreet(Scenes street, std::function<void()> onArrival) = 0;
    /// The town: the marker to tap for a street.
    virtual engine::Object* StreetLocation(Scenes street) = 0;
    /// A street: pans to the game's shop and calls back on arrival; false when it cannot.
    virtual bool PanToGame(Scenes game, std::function<void()> onArrival) = 0;
    /// A street: the game's shop building, squashing to draw the eye.
    virtual engine::Object* ShopForGame(Scenes game) = 0;
    /// A street: puts the camera back on the shop last played; false when there is none.
    virtual bool MoveToLastPlayedGame() = 0;
    /// Freezes (true) or frees the camera of whichever place is loaded.
    virtual void DisableCameraPanning(bool locked) = 0;

    template <class T>
    static void Provide(T& world) {
        Set(&world, world.LifeToken());
    }
    static void Withdraw();
    /// The provider, or null when none is alive.
    static TutorialWorld* Current();

private:
    static void Set(TutorialWorld* world, std::shared_ptr<engine::Tracked::Life> life);
};

}  // namespace knickets
