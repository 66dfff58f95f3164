#pragma once
// How the basket answers each catch: a springy squash and a sound, a bonk for the fish.
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Object;
}

namespace knickets::candy_shop {

class Candy;

class BagFeedback : public engine::Component {
public:
    engine::Ref<engine::Object> art;  // what squashes

    /// Heard after the controller has counted the catch.
    void OnCatch(Candy& candy);
};

}  // namespace knickets::candy_shop
