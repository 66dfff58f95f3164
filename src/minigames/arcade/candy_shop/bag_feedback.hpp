#pragma once
// How the basket answers each catch: a springy squash and a sound, a bonk for the fish.
#include <string>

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

private:
    /// "+3" rising from the basket, bigger for the sweet asked for.
    void FloatPoints(const std::string& words, bool big);
};

}  // namespace knickets::candy_shop
