#pragma once
// The shared layer over a round where games drop their floating score pop-ups. It lives for the run
// and is emptied at every round's set-up.
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/rect_transform.hpp"

namespace knickets {

class UI_InGameEffects : public engine::Component {
public:
    static UI_InGameEffects* Instance();

    /// Hangs `child` on the layer at that screen position, at scale 1.
    void AddChild(engine::Object& child, engine::Vec2 screenPosition);
    void ClearEffects();

    void Wake() override;
    void OnDisable() override { ClearEffects(); }
    void OnDestroy() override;

private:
    engine::Ref<engine::RectTransform> rect;
};

}  // namespace knickets
