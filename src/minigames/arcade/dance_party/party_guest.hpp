#pragma once
// A guest at the side of the floor who bops along while the song plays and cheers at every full combo.
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Animator;
}

namespace knickets::dance_party {

class PartyGuest : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;

    void Update() override;

private:
    int cheeredAt_ = 0;  // the combo count of the last cheer
};

}  // namespace knickets::dance_party
