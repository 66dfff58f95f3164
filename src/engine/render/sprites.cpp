/*
 * Finds sprites by path, first in the loaded atlases, then among pictures still held elsewhere,
 * and last by decoding a file. One cache serves every look-up: it owns atlases and the fallback,
 * but only watches single pictures through weak pointers, so these go when their last user does.
 * Look-ups that fail return null, except Get, which puts the fallback in their place.
 */
#include "engine/render/sprites.hpp"

#include <cstring>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/render/mip_levels.hpp"

namespace engine {

namespace {

/// The colour of the middle of a nine-sliced sprite at (x, y) from the page's top left, with the ring of texels
/// around it that a linear look-up near its edges reaches, when all are the same opaque colour; 0 otherwise.
uint32_t PlainMiddle(const Image& page, int x, int y, const Sprite& sprite) {
    const Vec4 b = sprite.border;  // left, bottom, right, top
    // Both ends reach one texel past the middle. A sprite 32 wide at x 10 with side borders of 8
    // has its middle at 18 to 33, so 17 to 34 is checked.
    const int x0 = x + static_cast<int>(b.x) - 1, x1 = x + static_cast<int>(sprite.size.x - b.z);
    // Rows count from the top of the page, so the top border (w) sets the start and the bottom one
    // (y) the end.
    const int y0 = y + static_cast<int>(b.w) - 1, y1 = y + static_cast<int>(sprite.size.y - b.y);
    if (x0 < 0 || y0 < 0 || x1 >= page.width || y1 >= page.height || x1 < x0 || y1 < y0) return 0;
    uint32_t first = 0;
    std::memcpy(&first, page.rgba.data() + (static_cast<size_t>(y0) * page.width + x0) * 4, 4);
    // Alpha is the high byte here. An opaque colour is therefore never 0, which leaves 0 free to
    // mean that there is no plain middle.
    if ((first >> 24) != 0xff) return 0;
    for (int row = y0; row <= y1; ++row) {
        const uint8_t* p = page.rgba.data() + (static_cast<size_t>(row) * page.width + x0) * 4;
        for (int i = 0; i <= x1 - x0; ++i, p += 4) {
            uint32_t texel = 0;
            std::memcpy(&texel, p, 4);
            if (texel != first) return 0;
        }
    }
    return first;
}

// Each sprite shares ownership of the page, so one still in use keeps the page alive after the
// atlas is unloaded.
struct Atlas {
    std::shared_ptr<Texture> page;
    std::map<std::string, SpriteRef> sprites;
};

/// A picture loaded from its own file. Callers often keep a renamed copy of the sprite and drop the original;
/// the texture then lives on in the copy, and a later look-up must find it there instead of decoding again.
struct LoadedPicture {
    std::weak_ptr<const Sprite> sprite;
    std::weak_ptr<Texture> texture;
    Vec2 size{0};  // the picture's own, which a reduced texture is smaller than
};

// `loaded` is keyed by file name with extension, plus "@" and the side for reduced copies.
// `reportedMissing` limits the log to one message per file.
struct SpriteCache {
    std::map<std::string, LoadedPicture> loaded;
    std::map<std::string, Atlas> atlases;
    std::set<std::string> reportedMissing;
    SpriteRef fallback;
};
SpriteCache& Cache() {
    static SpriteCache state;
    return state;
}

// Only a dot after the last slash counts as an extension: "a.b/c" becomes "a.b/c.png", while
// "a/c.jpg" stays as it is.
std::string WithExtension(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path : path + ".png";
}

// A sprite's path is the atlas path, a slash and its name. With atlas "ui/main", "ui/main/star"
// looks up "star", while "ui/mainland/star" is passed over because no slash follows the prefix. A
// miss goes on to the next atlas, as one atlas path may begin another.
SpriteRef FromAtlases(const std::string& path) {
    for (const auto& [atlasPath, atlas] : Cache().atlases) {
        if (path.size() <= atlasPath.size() || path.compare(0, atlasPath.size(), atlasPath) != 0 ||
            path[atlasPath.size()] != '/')
            continue;
        const auto it = atlas.sprites.find(path.substr(atlasPath.size() + 1));
        if (it != atlas.sprites.end()) return it->second;
    }
    return nullptr;
}

}  // namespace

SpriteRef Sprites::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    // The size has to be read before the texture is moved away.
    sprite->size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite->texture = std::move(texture);
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

namespace {

/// The picture loaded under `key`, if something still holds it.
SpriteRef HeldAt(const std::string& key, const std::string& path) {
    const auto it = Cache().loaded.find(key);
    if (it == Cache().loaded.end()) return nullptr;
    if (SpriteRef s = it->second.sprite.lock()) return s;
    std::shared_ptr<Texture> texture = it->second.texture.lock();
    if (!texture) return nullptr;
    // The sprite is gone but its texture lives on, so a new sprite is wrapped around it. Casting
    // const away is allowed because FromTexture made the object non-const.
    auto sprite = std::const_pointer_cast<Sprite>(Sprites::FromTexture(std::move(texture)));
    sprite->name = path;
    // FromTexture took the texture's size, which is too small for a reduced copy.
    sprite->size = it->second.size;
    it->second.sprite = sprite;
    return sprite;
}

}  // namespace

// Looks only at what is in memory and never reads a file.
SpriteRef Sprites::Held(const std::string& path) {
    if (SpriteRef s = FromAtlases(path)) return s;
    return HeldAt(WithExtension(path), path);
}

// A picture already held under this path wins over the one given. The cache keeps only weak
// pointers, so the caller must hold on to the result.
SpriteRef Sprites::Hold(const std::string& path, SpriteRef picture) {
    if (SpriteRef held = Held(path)) return held;
    if (picture) Cache().loaded[WithExtension(path)] = {picture, picture->texture, picture->size};
    return picture;
}

SpriteRef Sprites::Find(const std::string& path) {
    return FindReduced(path, 0);
}

SpriteRef Sprites::FindReduced(const std::string& path, int largestSide) {
    // An atlas sprite is returned as it is, whatever `largestSide` asks for.
    if (SpriteRef s = FromAtlases(path)) return s;
    const std::string file = WithExtension(path);
    // A reduced copy is a picture of its own in the cache, so that the whole one can be shown beside it.
    const std::string key = largestSide > 0 ? fmt::format("{}@{}", file, largestSide) : file;
    if (SpriteRef s = HeldAt(key, path)) return s;
    const auto bytes = Assets::Bytes(file);
    // A missing file is not logged here, so callers can probe for optional pictures; Get does the
    // reporting.
    if (!bytes) return nullptr;
    std::string why;
    auto image = Image::Decode(*bytes, &why);
    if (!image) {
        // Recorded under the same name that Get uses, so a damaged file is not reported a second
        // time as missing.
        if (Cache().reportedMissing.insert(file).second)
            Log::Error(fmt::format("picture {} is damaged: {}", file, why));
        return nullptr;
    }
    // Taken before the image is moved and reduced, so that a reduced copy keeps the dimensions of
    // the whole picture in layout.
    const Vec2 size{static_cast<float>(image->width), static_cast<float>(image->height)};
    const Image level = ReducePicture(std::move(*image), largestSide);
    // A white picture (a shape the interface tints, a figure's silhouette) needs only its alpha.
    std::shared_ptr<Texture> texture =
        level.IsWhite() ? Texture::CreateWhite(level, true, true) : Texture::Create(level, true, true);
    auto sprite = std::const_pointer_cast<Sprite>(FromTexture(std::move(texture)));
    sprite->name = path;
    sprite->size = size;
    Cache().loaded[key] = {sprite, sprite->texture, size};
    return sprite;
}

SpriteRef Sprites::Get(const std::string& path) {
    if (SpriteRef s = Find(path)) return s;
    if (Cache().reportedMissing.insert(WithExtension(path)).second) Log::Error(fmt::format("no picture {}", path));
    return Fallback();
}

// When several atlases have the name, the first in order of atlas path wins.
SpriteRef Sprites::Named(const std::string& name) {
    for (const auto& [path, atlas] : Cache().atlases)
        if (auto it = atlas.sprites.find(name); it != atlas.sprites.end()) return it->second;
    return nullptr;
}

// A checkerboard of 8-pixel cells, made on first use and kept until Clear.
SpriteRef Sprites::Fallback() {
    if (!Cache().fallback) {
        constexpr int kSize = 32, kCell = 8;
        Image check(kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                check.Set(x, y, ((x / kCell + y / kCell) & 1) ? Color::Hex("#ff6fae") : Color::Hex("#fffaf0"));
        Cache().fallback = FromTexture(Texture::Create(check, false));
    }
    return Cache().fallback;
}

bool Sprites::LoadAtlas(const std::string& path) {
    if (Cache().atlases.contains(path)) return true;
    const auto text = Assets::Text(path + ".json");
    if (!text) {
        Log::Error(fmt::format("no atlas {}.json", path));
        return false;
    }
    // Parsing, `at` and `get` throw on bad data. The atlas stays local until every entry has been
    // read, so a damaged one leaves nothing in the cache.
    try {
        const auto json = nlohmann::json::parse(*text);
        // Without a slash, npos + 1 wraps to 0 and the folder is empty.
        const std::string folder = path.substr(0, path.find_last_of('/') + 1);
        const std::string pageFile = folder + json.at("page").get<std::string>();
        const auto bytes = Assets::Bytes(pageFile);
        std::string why = "missing";
        const auto image = bytes ? Image::Decode(*bytes, &why) : std::nullopt;
        if (!image) {
            Log::Error(fmt::format("atlas page {}: {}", pageFile, why));
            return false;
        }
        Atlas atlas;
        atlas.page = Texture::Create(*image, true, true);
        const float w = static_cast<float>(image->width), h = static_cast<float>(image->height);
        for (const auto& entry : json.at("sprites")) {
            auto sprite = std::make_shared<Sprite>();
            sprite->name = entry.at("name").get<std::string>();
            const auto r = entry.at("rect").get<std::vector<float>>();  // x, y from the top left, width, height
            sprite->texture = atlas.page;
            // These checked reads throw on a short rect, which keeps the unchecked r[] below in
            // range.
            sprite->size = {r.at(2), r.at(3)};
            // Rects count from the top and v from the bottom. On a 256 by 256 page, rect (0, 64,
            // 32, 32) gives u 0 to 0.125 and v 0.625 to 0.75.
            sprite->uv = {r[0] / w, 1 - (r[1] + r[3]) / h, (r[0] + r[2]) / w, 1 - r[1] / h};
            if (entry.contains("pivot"))
                sprite->pivot = {entry["pivot"][0].get<float>(), entry["pivot"][1].get<float>()};
            if (entry.contains("border")) {
                const auto b = entry["border"].get<std::vector<float>>();
                sprite->border = {b.at(0), b.at(1), b.at(2), b.at(3)};
                // PlainMiddle reads the sprite's size and border, so both must be set by now.
                sprite->plainMiddle = PlainMiddle(*image, static_cast<int>(r[0]), static_cast<int>(r[1]), *sprite);
            }
            sprite->pixelsPerUnit = entry.value("pixelsPerUnit", 100.f);
            // A repeated name replaces the earlier sprite.
            atlas.sprites[sprite->name] = sprite;
        }
        Cache().atlases[path] = std::move(atlas);
        return true;
    } catch (const std::exception& e) {
        Log::Error(fmt::format("atlas {} is damaged: {}", path, e.what()));
        return false;
    }
}

void Sprites::UnloadAtlas(const std::string& path) {
    Cache().atlases.erase(path);
}

std::vector<std::string> Sprites::AtlasSprites(const std::string& path) {
    std::vector<std::string> names;
    if (auto it = Cache().atlases.find(path); it != Cache().atlases.end())
        for (const auto& [name, sprite] : it->second.sprites) names.push_back(name);
    return names;
}

// Entries whose texture has gone stay in the map but are left out here. Reduced copies appear
// under their "@" keys.
std::vector<std::string> Sprites::HeldPictures() {
    std::vector<std::string> files;
    for (const auto& [file, picture] : Cache().loaded)
        if (!picture.texture.expired()) files.push_back(file);
    return files;
}

// Sprites held by others live on, but later look-ups no longer find them and decode afresh.
// Problems already reported may be logged again.
void Sprites::Clear() {
    Cache().loaded.clear();
    Cache().atlases.clear();
    Cache().fallback.reset();
    Cache().reportedMissing.clear();
}

}  // namespace engine
