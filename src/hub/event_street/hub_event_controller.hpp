#pragma once
// The event street: one long street of the seasonal games' shops, cut into stretches. As the camera
// moves from one stretch to the next, the tune changes, the sky, clouds, trees and hedges blend to that
// stretch's look, and its moon rises while the last one sinks.
#include <memory>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/render/material.hpp"
#include "hub/streets/hub_controller.hpp"

namespace knickets {

class EventStreetSegment;

class HubEventController : public HubController {
public:
    static constexpr float SUNK_MOON_Y = -40;
    static constexpr float MOON_SECONDS = 1;
    static constexpr float MUSIC_FADE = 0.5f;
    static constexpr float EVENT_FIXED_STEP = 0.02f;
    static constexpr int FIRST_SEGMENT = 500;  // the first event game's number, look 0

    // Set when the street is built.
    std::vector<engine::Ref<EventStreetSegment>> segments;
    Scenes currentSegmentName = Scenes::None;
    std::shared_ptr<engine::Material> skyMaterial, cloudMaterial, treeMaterial, bgTreeMaterial, hedgeMaterial;
    engine::Ref<engine::Object> halloweenMoon, christmasMoon, easterMoon;
    float halloweenTarget = 0, christmasTarget = 0, easterTarget = 0;
    float transitionTime = 1;

    void Start() override;
    void InitGame() override;
    void FillKnicketsRegular() override;
    void Transition(Scenes newSegmentName) override;
    /// The first stretch of that name; null, logged, when there is none.
    EventStreetSegment* GetStreetSegment(Scenes name) const;

private:
    void Rise(engine::Object& moon, float target);
    void Sink(engine::Object& moon);
};

}  // namespace knickets
