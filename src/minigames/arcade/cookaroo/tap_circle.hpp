#pragma once
// The ring over a flying pie: the outer ring shrinks as the pie comes, the inner one shows the band.
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class UiImage;
}

namespace knickets::cookaroo {

class TapCircle : public engine::Component {
public:
    engine::Ref<engine::UiImage> outerCircle;
    engine::Ref<engine::UiImage> innerCircle;
};

}  // namespace knickets::cookaroo
