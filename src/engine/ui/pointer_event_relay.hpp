#pragma once
// Turns the pointer events of its object into signals, for code that wires behaviour from outside
// (a scene builder, an older screen). It takes only the events somebody listens to; the rest go on
// up to the parents as if it were not there.
#include "engine/core/signal.hpp"
#include "engine/ui/pointer_event.hpp"

namespace engine {

class PointerEventRelay : public Component,
                          public PointerEventFilter,
                          public PointerEnterHandler,
                          public PointerExitHandler,
                          public PointerDownHandler,
                          public PointerUpHandler,
                          public PointerClickHandler,
                          public BeginDragHandler,
                          public DragHandler,
                          public EndDragHandler,
                          public DropHandler,
                          public ScrollHandler {
public:
    Signal<PointerEvent&> PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick;
    Signal<PointerEvent&> BeginDrag, Drag, EndDrag, Drop, Scroll;

    bool Wants(std::string_view event) const override;

    void OnPointerEnter(PointerEvent& e) override { PointerEnter.Raise(e); }
    void OnPointerExit(PointerEvent& e) override { PointerExit.Raise(e); }
    void OnPointerDown(PointerEvent& e) override { PointerDown.Raise(e); }
    void OnPointerUp(PointerEvent& e) override { PointerUp.Raise(e); }
    void OnPointerClick(PointerEvent& e) override { PointerClick.Raise(e); }
    void OnBeginDrag(PointerEvent& e) override { BeginDrag.Raise(e); }
    void OnDrag(PointerEvent& e) override { Drag.Raise(e); }
    void OnEndDrag(PointerEvent& e) override { EndDrag.Raise(e); }
    void OnDrop(PointerEvent& e) override { Drop.Raise(e); }
    void OnScroll(PointerEvent& e) override { Scroll.Raise(e); }

private:
    const Signal<PointerEvent&>* SignalFor(std::string_view event) const;
};

}  // namespace engine
