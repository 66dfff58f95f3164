/*
 * Turns picture names into sprites and builds the plain elements that the other widgets are
 * assembled from. Picture goes through Element for the rectangle and InterfaceSprite for the
 * image, while MarkSolid is applied afterwards to a finished picture.
 */
#include "scenery/kit/widgets/element.hpp"

#include <algorithm>

#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/occluder.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"

namespace knickets::kit {

using namespace engine;

namespace {
const char* const ATLAS = "Atlases/Interface";
}

SpriteRef InterfaceSprite(const std::string& name) {
    const std::string inAtlas = std::string(ATLAS) + "/" + name;
    if (SpriteRef found = Sprites::Find(inAtlas)) return found;
    // The atlas is loaded on the first miss and searched again; a name it lacks falls back to a
    // loose file.
    if (Sprites::LoadAtlas(ATLAS))
        if (SpriteRef found = Sprites::Find(inAtlas)) return found;
    return Sprites::Find("Interface/" + name + ".png");
}

void Place(Object& element, Vec2 at) {
    element.Get<RectTransform>()->anchoredPosition = at;
}

RectTransform& Element(Object& parent, const std::string& name, Vec2 size) {
    auto& rect = parent.AddChild(name).Add<RectTransform>();
    rect.sizeDelta = size;
    return rect;
}

UiImage& Picture(Object& parent, const std::string& name, const std::string& picture, Color tint, Vec2 size) {
    Object& host = Element(parent, name, size).Host();
    auto& image = host.Add<UiImage>();
    image.sprite = InterfaceSprite(picture);
    if (image.sprite && image.sprite->border != Vec4{0}) image.type = UiImage::Type::Sliced;
    image.preserveAspect = image.type == UiImage::Type::Simple;
    image.color = tint;
    // Callers that want taps on the picture itself must turn this back on.
    image.raycastTarget = false;
    return image;
}

void MarkSolid(const UiImage& picture, float sidePixels) {
    // The widest of the sliced corners, in interface units.
    float corner = 0, side = -1;
    if (const SpriteRef& sprite = picture.ShownSprite(); sprite && sprite->size.x > 0) {
        const Vec4 b = sprite->border;
        // Converts sprite pixels to interface units: a 200 pixel sprite with a native width of 100
        // and a multiplier of 2 gives 0.25, so a 24 pixel border insets by 6.
        const float perPixel =
            picture.NativeSize().x / sprite->size.x / std::max(picture.pixelsPerUnitMultiplier, 1e-3f);
        corner = std::max({b.x, b.y, b.z, b.w}) * perPixel;
        // A negative argument leaves the edge at -1, meaning that no separate side was given.
        if (sidePixels >= 0) side = sidePixels * perPixel;
    }
    auto& occluder = picture.Host().Add<Occluder>();
    occluder.inset = corner;
    occluder.edge = side;
}

}  // namespace knickets::kit
