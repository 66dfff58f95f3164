#pragma once
// Tells the child once, on the event street, that the event has ended and its shop has shut.
#include "engine/core/routine.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

class EventStreetEventChecker : public engine::Component {
public:
    void Start() override;

private:
    engine::Routine SayEventOver();
};

}  // namespace knickets
