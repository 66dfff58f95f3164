#pragma once
// The older credits: after a wait the text rolls up until its end shows; a touch stops it and the
// wait starts again, after which it rolls on from where it is.
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/rect_transform.hpp"

namespace knickets {

class UI_Credits_Scroll : public engine::Component {
public:
    engine::Ref<engine::RectTransform> _scrollView;
    engine::Ref<engine::RectTransform> _text;
    float textStartY = 0;
    float textDistanceToBottom = 0;
    engine::Vec2 origin{0}, dest{0};
    float coverage = 0;      // 0 at the top of the text, 1 at its end
    float animateSpeed = 0;  // coverage per second
    bool isScrolling = false;
    float waitTimeTillScrolling = 0;  // seconds
    float waitingTime = 0;

    void OnCreditsTouched();

    void Wake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace knickets
