// Furniture icons are photographs of the models themselves: a small studio far below the room, a
// camera that sees only it, one picture per piece, kept for the rest of the run.
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/render/camera.hpp"
#include "engine/render/image.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/sprites.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "scenery/kit/furniture.hpp"

namespace knickets::kit {

using namespace engine;

namespace furniture_icon {
constexpr int ICON_PIXELS = 192;
constexpr int STUDIO_LAYER = 13;  // seen by the studio's camera alone
const Vec3 STUDIO_AT{0, -900, 0};
constexpr float STUDIO_FOV = 30;
constexpr float FRAMING = 1.25f;  // room round the piece, of its size
constexpr float RISE = 0.35f;     // of the distance, the camera's height over the piece's middle
constexpr float FLAT_RISE = 1.3f;
constexpr float FLAT_FRAMING = 0.6f;  // seen from above, a rug's far half draws small
constexpr float FLAT_HEIGHT = 0.5f;   // lower pieces count as flat

std::shared_ptr<RenderTexture>& Film() {
    static std::shared_ptr<RenderTexture> film;
    // One made for a drawing context that is gone holds nothing, and its framebuffer's number may now be another's.
    if (!film || !film->ColorTexture()->Current()) film = RenderTexture::Create(ICON_PIXELS, ICON_PIXELS);
    return film;
}

std::map<std::string, SpriteRef>& Album() {
    static std::map<std::string, SpriteRef> album;
    return album;
}

void OnStudioLayer(Object& root) {
    root.layer = STUDIO_LAYER;
    for (int i = 0; i < root.ChildCount(); ++i) OnStudioLayer(root.Child(i));
}
}  // namespace furniture_icon

SpriteRef FurnitureIcon(const std::string& key, const FurnitureLook& look) {
    using namespace furniture_icon;
    if (auto it = Album().find(key); it != Album().end()) return it->second;
    Vec3 size{1};
    Object& studio = Instantiate([&](Object& root) { size = FurnitureModel(root, look); }, nullptr, STUDIO_AT,
                                 FromEuler({0, -20, 0}), "FurnitureStudio");
    OnStudioLayer(studio);
    Object& eye = studio.AddChild("Eye");
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = STUDIO_FOV;
    camera.cullingMask = 1u << STUDIO_LAYER;
    camera.backgroundColor = Color{1, 1, 1, 0};
    camera.targetTexture = Film();
    camera.depth = -20;
    // Far enough back that the bigger of width and height fills the frame, a little from above.
    const bool flat = size.y < FLAT_HEIGHT;
    const float extent = std::max({size.x, size.y, size.z * 0.8f}) * (flat ? FLAT_FRAMING : FRAMING);
    const float distance = extent / 2 / std::tan(glm::radians(STUDIO_FOV / 2)) + size.z / 2;
    const Vec3 middle = STUDIO_AT + Vec3{0, size.y / 2, 0};
    // Rugs lie flat: they are seen from high above, or they would show as a sliver.
    const float rise = flat ? FLAT_RISE : RISE;
    eye.transform.SetPosition(middle + Vec3{0, distance * rise, distance});
    eye.transform.LookAt(middle);
    Image picture = camera.Capture(true);
    // Off at once: the next icon may be taken in this same frame, before the studio is gone.
    studio.SetActive(false);
    Destroy(studio);
    SpriteRef sprite = Sprites::FromTexture(Texture::Create(picture, true, false));
    Album()[key] = sprite;
    return sprite;
}

}  // namespace knickets::kit
