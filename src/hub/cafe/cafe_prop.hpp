#pragma once
// A trophy's prize on the cafe's shelf: it stands there once its trophy has reached a tier.
#include <string>

#include "engine/scene/component.hpp"

namespace knickets {

class CafeProp : public engine::Component {
public:
    static constexpr int DEFAULT_REQUIREMENT = 4;

    std::string trophyID;
    int requirement = DEFAULT_REQUIREMENT;

    /// False when no trophy has that id.
    bool IsPropUnlocked() const;
};

}  // namespace knickets
