/*
 * Reads a PNG from the assets, decodes it and wraps it in a sprite of its own, logging the reason
 * when that fails.
 */
#include "economy/collection/small_picture.hpp"

#include <fmt/format.h>

#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/render/image.hpp"
#include "engine/render/sprites.hpp"
#include "engine/render/texture.hpp"

namespace knickets {

engine::SpriteRef LoadSmallPicture(const std::string& path) {
    // Stays "missing" when there are no bytes at all, since Decode, which can replace it, is then
    // not called.
    std::string why = "missing";
    const auto bytes = engine::Assets::Bytes(path + ".png");
    const auto image = bytes ? engine::Image::Decode(*bytes, &why) : std::nullopt;
    if (!image) {
        engine::Log::Error(fmt::format("small picture {}: {}", path, why));
        return nullptr;
    }
    // The cast lifts const so that the new sprite can be given its path as a name.
    auto sprite = std::const_pointer_cast<engine::Sprite>(
        engine::Sprites::FromTexture(engine::Texture::Create(*image, true, false)));
    sprite->name = path;
    return sprite;
}

}  // namespace knickets
