#pragma once
// What the cafe's scene says about its places for figures and dolls, and about figures and dolls as
// cafe items. The values are set where the cafe is built; the cafe lists and counts the slots.
#include <string>

#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

class KnicketSlot : public engine::Component {
public:
    std::string knicketID;
    bool unlocked = false;
};

class GlimmieSlot : public engine::Component {
public:
    std::string glimmieID;
    bool unlocked = false;
};

/// A figure on the cafe's shelves; nothing reads it yet.
class KnicketController : public engine::Component {};

}  // namespace knickets
