#pragma once
// An interface object the player drags around with a finger, on a canvas drawn over the screen.
#include <string>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/pointer_event.hpp"

namespace engine {
class Text;
}

namespace knickets {

class DraggablePanel : public engine::Component, public engine::BeginDragHandler, public engine::DragHandler {
public:
    engine::Vec3 offset{0};  // from the finger to the object, screen pixels

    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
};

/// Sits on a rich text to hear taps on its links; a link opens nothing.
class RichTextLinkListener : public engine::Component, public engine::PointerClickHandler {
public:
    engine::Text* textView = nullptr;

    /// The link id under the finger at the last tap, "" when there was none.
    const std::string& LastLink() const { return lastLink_; }

    void Start() override;
    void OnPointerClick(engine::PointerEvent& e) override;

private:
    std::string lastLink_;
};

}  // namespace knickets
