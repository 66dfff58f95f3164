#pragma once
// Pictures by asset path, loaded once and shared: a sprite is freed when the last holder lets go.
// A baked atlas (one PNG and a JSON of named rectangles) puts many sprites on one texture, so they
// draw together. A missing picture is logged once and shows a clearly wrong pink-and-white check.
#include <string>
#include <vector>

#include "engine/render/sprite.hpp"

namespace engine {

class Sprites {
public:
    /// "Icons/heart.png" (".png" may be left off), or "<atlas>/<name>" for a sprite of a loaded atlas.
    static SpriteRef Get(const std::string& path);
    /// Null when there is no such picture, without the fallback.
    static SpriteRef Find(const std::string& path);
    /// A picture of its own file for something always drawn small: its texture starts at the first mipmap level
    /// no wider or taller than `largestSide`, which is all that such a size ever samples. The sprite keeps the
    /// picture's own size in pixels, so it is placed and sized as the whole one. Shared like Find's, apart from it.
    static SpriteRef FindReduced(const std::string& path, int largestSide);
    /// The picture at `path` if something holds it already; never loads it.
    static SpriteRef Held(const std::string& path);
    /// Shares a picture loaded elsewhere (off the game thread) as the one at `path`, so that later look-ups
    /// find it. When one is held there already, that one is kept and returned.
    static SpriteRef Hold(const std::string& path, SpriteRef picture);
    /// A sprite of any loaded atlas by its bare name.
    static SpriteRef Named(const std::string& name);

    /// Loads "<path>.json" and the page it names; its sprites stay until UnloadAtlas. False when missing or damaged.
    /// {"page": "props.png", "sprites": [{"name": "Gem", "rect": [x, y, w, h], "pivot": [0.5, 0.5],
    ///   "border": [left, bottom, right, top], "pixelsPerUnit": 100}]}, rects in pixels from the page's top left.
    static bool LoadAtlas(const std::string& path);
    static void UnloadAtlas(const std::string& path);
    static std::vector<std::string> AtlasSprites(const std::string& path);
    /// The pictures loaded from their own files that something still holds: for measuring what a place keeps.
    static std::vector<std::string> HeldPictures();

    /// A sprite over a whole texture.
    static SpriteRef FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100);
    static SpriteRef Fallback();
    /// Forgets cached sprites and atlases (the GL context is going away).
    static void Clear();
};

}  // namespace engine
