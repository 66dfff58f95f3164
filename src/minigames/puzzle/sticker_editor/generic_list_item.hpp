#pragma once
// A sticker in the side list. A tap puts its sticker in the middle of the picture; a drag towards the
// picture lifts an icon out that follows the finger and becomes a sticker where it is dropped. Any other
// drag scrolls the list.
#include <string>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/pointer_event.hpp"

namespace engine {
class Object;
class UiImage;
}  // namespace engine

namespace knickets::stationery_shop {

class GenericListItem : public engine::Component,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler,
                        public engine::PointerClickHandler,
                        public engine::BeginDragHandler,
                        public engine::DragHandler,
                        public engine::EndDragHandler {
public:
    /// A lift must head within 60 degrees of straight right, towards the picture.
    static constexpr float LIFT_DIRECTION = 0.5f;

    /// Whether some item's sticker is on its way to the picture.
    static bool ItemIsBeingDragged() { return draggedBy_.Get() != nullptr; }

    engine::Ref<engine::UiImage> image;
    bool allowTouch = true;
    engine::TemplateBuilder draggedImagePrefab;

    void SetImage(engine::SpriteRef texture);
    engine::SpriteRef Texture() const;
    bool IsDragging() const { return isDragging_; }

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    void OnPointerClick(engine::PointerEvent& e) override;
    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnEndDrag(engine::PointerEvent& e) override;
    virtual void BeginDrag(engine::PointerEvent& e);
    /// At the middle of the picture, at a screen point (as a world point: the picture's canvas is the
    /// screen), or where the item itself is.
    virtual void SpawnSticker(bool atDefaultLocation, const engine::Vec3* atSpecificLocation) = 0;
    virtual engine::Object& SpawnIcon() = 0;

    void Wake() override;
    /// A drag cut short (the list hidden, the scene left) still lets go of the picture.
    void OnDisable() override;

protected:
    bool held_ = false;

private:
    void EndDragging();

    static inline engine::Ref<GenericListItem> draggedBy_;
    bool isDragging_ = false;
    engine::Ref<engine::Object> draggedImage_;
};

}  // namespace knickets::stationery_shop
