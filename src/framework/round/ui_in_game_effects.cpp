/*
 * Keeps one layer for pop-ups and turns a screen position into a place on it. Instance finds the
 * layer on first use and holds it until it is destroyed; Wake fetches the rectangle that AddChild
 * measures against.
 */
#include "framework/round/ui_in_game_effects.hpp"

#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/rect_geometry.hpp"
#include "framework/panels/panel_manager.hpp"

namespace knickets {

namespace {
engine::Ref<UI_InGameEffects> effectsInstance;
}

UI_InGameEffects* UI_InGameEffects::Instance() {
    if (!effectsInstance) effectsInstance = engine::FindObjectOfType<UI_InGameEffects>();
    return effectsInstance.Get();
}

void UI_InGameEffects::Wake() {
    rect = Host().Get<engine::RectTransform>();
}

void UI_InGameEffects::OnDestroy() {
    // Only the held layer clears the reference; another one going away leaves it in place.
    if (effectsInstance.Get() == this) effectsInstance = nullptr;
}

void UI_InGameEffects::AddChild(engine::Object& child, engine::Vec2 screenPosition) {
    child.SetParent(&Host(), false);
    child.transform.SetLocalScale(engine::Vec3{1});
    // Stays at the origin when the layer has no rectangle.
    engine::Vec2 local{0, 0};
    const PanelManager* panels = PanelManager::Instance();
    if (rect)
        engine::ScreenPointToLocalPointInRectangle(*rect, screenPosition, panels ? panels->UICamera() : nullptr, local);
    if (auto* childRect = child.Get<engine::RectTransform>()) childRect->anchoredPosition = local;
}

void UI_InGameEffects::ClearEffects() {
    for (int i = 0; i < Host().ChildCount(); ++i) engine::Destroy(Host().Child(i));
}

}  // namespace knickets
