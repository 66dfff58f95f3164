#pragma once
// A short effect each time its object is switched on: the whoosh of a pie leaving a hand.
#include <string>

#include "engine/scene/component.hpp"

namespace knickets::cookaroo {

class SoundOnEnable : public engine::Component {
public:
    explicit SoundOnEnable(std::string effect) : effect_(std::move(effect)) {}
    void OnEnable() override;

private:
    std::string effect_;
};

}  // namespace knickets::cookaroo
