/*
 * Moves an object with the finger by the offset taken at drag start, and looks up the tapped link
 * id in a rich text.
 */
#include "framework/controls/draggable_panel.hpp"

#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_geometry.hpp"
#include "engine/ui/rect_transform.hpp"

namespace knickets {

void DraggablePanel::OnBeginDrag(engine::PointerEvent& e) {
    offset = Host().transform.Position() - engine::Vec3{e.position, 0};
}

void DraggablePanel::OnDrag(engine::PointerEvent& e) {
    Host().transform.SetPosition(engine::Vec3{e.position, 0} + offset);
}

void RichTextLinkListener::Start() {
    textView = Host().Get<engine::Text>();
}

void RichTextLinkListener::OnPointerClick(engine::PointerEvent& e) {
    // Cleared before any test, so a tap that misses every link, or finds no text or rectangle,
    // leaves no old id behind.
    lastLink_.clear();
    auto* rect = Host().Get<engine::RectTransform>();
    if (!textView || !rect) return;
    engine::Vec2 local;
    if (engine::ScreenPointToLocalPointInRectangle(*rect, e.position, engine::EventCameraFor(*rect), local))
        lastLink_ = textView->LinkAt(local);
}

}  // namespace knickets
