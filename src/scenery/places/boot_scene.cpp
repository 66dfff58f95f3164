#include "scenery/places/boot_scene.hpp"

#include "engine/core/assets.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image.hpp"
#include "engine/render/sprites.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "scenery/kit/palette.hpp"

namespace knickets::scenery {

using namespace engine;

namespace {
constexpr float BOOT_LOGO_SIZE = 320;
constexpr const char* BOOT_LOGO = "Interface/logo.png";

/// The logo on its own texture, outside the sprite cache: drawn larger than it is, it needs no mipmaps,
/// and the first mipmapped texture costs a software renderer a tenth of a second.
SpriteRef BootLogo() {
    const auto bytes = Assets::Bytes(BOOT_LOGO);
    const auto picture = bytes ? Image::Decode(*bytes) : std::nullopt;
    return picture ? Sprites::FromTexture(Texture::Create(*picture, true, false)) : nullptr;
}
}  // namespace

void BuildBootScene(Scene& scene) {
    // The same sky as the splash that follows, so the change to the street reads as the scene filling in.
    auto& camera = scene.CreateRoot("Camera").Add<Camera>();
    camera.backgroundColor = kit::SkyBlue();
    Object& canvas = scene.CreateRoot("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<RectTransform>();
    SpriteRef logo = BootLogo();
    if (!logo) return;  // a missing logo leaves the sky, and the splash says nothing is wrong either
    Object& host = canvas.AddChild("Logo");
    host.Add<RectTransform>().sizeDelta = {BOOT_LOGO_SIZE, BOOT_LOGO_SIZE};
    auto& image = host.Add<UiImage>();
    image.sprite = std::move(logo);
    image.preserveAspect = true;
    image.raycastTarget = false;
}

}  // namespace knickets::scenery
