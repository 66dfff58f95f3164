#pragma once
// A tossed bone. Its first touch decides the throw: the teddy is a catch, anything else a miss, and
// whatever it bumps into later changes nothing.
#include "engine/physics/collision.hpp"
#include "engine/scene/component.hpp"

namespace knickets::bone_toss {

inline constexpr const char* CATCHER_TAG = "Enemy";

class Bone : public engine::Component, public engine::CollisionHandler {
public:
    bool hasHitFloor = false;

    void Start() override { hasHitFloor = false; }
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    bool landed_ = false;  // its first touch has been counted
};

}  // namespace knickets::bone_toss
