#pragma once
// Joins the meter, the openings, the gift and the store's box buttons to the store and the advert
// offers, once every panel of the master scene is built.
#include "engine/scene/component.hpp"

namespace knickets {

class StoreHooks : public engine::Component {
public:
    void Start() override;
};

}  // namespace knickets
