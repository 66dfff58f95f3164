/*
 * Sets alpha on drawable things, turns colours into hex text and walks object trees. The walks
 * recurse, one call per level of the tree, and a null root ends them at once with nothing changed
 * or an empty list.
 */
#include "framework/util/util.hpp"

#include <fmt/format.h>

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/graphic.hpp"

namespace knickets {

namespace {
constexpr float BYTE_MAX = 255;

// Adds the children before the object itself: a root with children A (holding A1) and B gives A1,
// A, B, root.
void Collect(engine::Object& t, std::vector<engine::Object*>& into) {
    for (int i = 0; i < t.ChildCount(); ++i) Collect(t.Child(i), into);
    into.push_back(&t);
}
}  // namespace

void Util::SetAlpha(engine::Graphic* image, float alpha) {
    if (!image) return;
    image->color.a = alpha;
    image->SetDirty();
}

void Util::SetAlpha(engine::SpriteRenderer* sprite, float alpha) {
    if (sprite) sprite->color.a = alpha;
}

void Util::SetAlpha(engine::Text& text, float alpha) {
    text.color.a = alpha;
    text.SetDirty();
}

std::string Util::ColorToHTML(engine::Color c) {
    return fmt::format("#{:02X}{:02X}{:02X}", ToByte(c.r), ToByte(c.g), ToByte(c.b));
}

uint8_t Util::ToByte(float f) {
    // Clamped first, since converting a float outside the byte's range is undefined; 1.2 becomes 1
    // and gives 255.
    return static_cast<uint8_t>(engine::Clamp01(f) * BYTE_MAX);
}

void Util::SetLayerRecursively(engine::Object* obj, int newLayer) {
    if (!obj) return;
    obj->layer = newLayer;
    for (int i = 0; i < obj->ChildCount(); ++i) SetLayerRecursively(&obj->Child(i), newLayer);
}

std::vector<engine::Object*> Util::GetChildrenRecursively(engine::Object* t) {
    std::vector<engine::Object*> all;
    if (t) Collect(*t, all);
    return all;
}

}  // namespace knickets
