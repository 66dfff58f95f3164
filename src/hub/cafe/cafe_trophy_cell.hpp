#pragma once
// One trophy on the cafe's shelf: the cup of the tier it has reached, its own topper, and a question
// mark while it is still a mystery.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_image.hpp"

namespace knickets {

class CafeTrophyCell : public engine::Component {
public:
    std::vector<engine::Ref<engine::UiImage>> trophyImages;  // one per tier index
    std::vector<engine::Ref<engine::UiImage>> trophyTops;    // likewise
    std::vector<engine::SpriteRef> trophyTopSprites;         // named by trophy id
    engine::Ref<engine::Object> questionMark;

    void Initialize(int index) { Reload(index); }
    void Reload(int index);
};

}  // namespace knickets
