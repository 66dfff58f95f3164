#pragma once
// A figure's small picture for a list or the book, where it is drawn near its own size. It goes without
// mipmaps: on the graphics card's side, building those costs about four times reading and decoding it,
// which is what drops frames while a list fills. Not shared with other loads of the same path.
#include <string>

#include "engine/render/sprite.hpp"

namespace knickets {

/// The picture at `path` (an asset path without ".png"), or null, logged, when there is none.
engine::SpriteRef LoadSmallPicture(const std::string& path);

}  // namespace knickets
