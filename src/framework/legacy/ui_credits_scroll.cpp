/*
 * Rolls the text from origin to dest by raising coverage to 1. Wake measures the distance,
 * OnEnable returns to the top, and Update counts the wait down before each roll.
 */
#include "framework/legacy/ui_credits_scroll.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/scene/object.hpp"

namespace knickets {

void UI_Credits_Scroll::Wake() {
    if (!_text || !_scrollView) return;
    textStartY = _text->anchoredPosition.y;
    // How far the text's end lies below the view: a height of 1000 at scale 1 in a view of 400
    // leaves 600; zero or less means it all fits.
    textDistanceToBottom = _text->Size().y * _text->Host().transform.LocalScale().y - _scrollView->Size().y;
    origin = _text->anchoredPosition;
    dest = origin + engine::Vec2{0, textDistanceToBottom};
}

void UI_Credits_Scroll::OnEnable() {
    if (_text) _text->anchoredPosition = origin;
    coverage = 0;
    isScrolling = false;
    waitingTime = waitTimeTillScrolling;
}

void UI_Credits_Scroll::OnCreditsTouched() {
    isScrolling = false;
    waitingTime = waitTimeTillScrolling;
}

void UI_Credits_Scroll::Update() {
    if (!_text) return;
    if (!isScrolling && waitingTime > 0) {
        waitingTime -= engine::Time::Delta();
        if (waitingTime > 0) return;
        // Rolls on from wherever a finger left the text.
        coverage = textDistanceToBottom > 0 ? (_text->anchoredPosition.y - textStartY) / textDistanceToBottom : 1;
        // Text moved up 150 of 600 resumes at 0.25; text already at its end, or short enough to
        // fit, does not start.
        isScrolling = coverage < 1;
    }
    if (!isScrolling) return;
    coverage = std::min(1.f, coverage + animateSpeed * engine::Time::Delta());
    _text->anchoredPosition = origin + (dest - origin) * coverage;
    // waitingTime is spent by now, so the text rests at its end until a touch or a new showing
    // refills it.
    if (coverage >= 1) isScrolling = false;
}

}  // namespace knickets
