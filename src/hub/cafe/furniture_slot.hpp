#pragma once
// A place in the cafe for one piece of furniture of one kind. The piece becomes a child of the slot
// and stands where the slot's marker child stands.
#include <string>

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "hub/cafe/cafe_types.hpp"

namespace knickets {

class FurnitureSlot : public engine::Component {
public:
    /// The name of the marker child: the default name of an empty object, by which it is told from furniture.
    static constexpr const char* MARKER_NAME = "GameObject";

    std::string furnitureID;
    CafeObjectType furnitureType = CafeObjectType::None;
    engine::Ref<engine::Object> offset;
};

}  // namespace knickets
