#pragma once
// An on/off marker: a page dot, a favourite heart, a "new" badge. It shows one of two looks.
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Object;
}

namespace knickets {

class SelectedDot : public engine::Component {
public:
    engine::Ref<engine::Object> selectedObject;
    engine::Ref<engine::Object> unselectedObject;  // may be empty: nothing shows when off

    void SetSelected(bool selected);
    bool Selected() const { return selected_; }

private:
    bool selected_ = false;
};

}  // namespace knickets
