/*
 * Gives sticker pictures to list items and page stickers from maps keyed by path, loading a
 * picture the first time it is asked for. Emote pictures and page stickers share one lookup, which
 * tries a failed path again; the figure list keeps its small pictures apart and remembers
 * failures. When no picture is found, the item or sticker is left as it was.
 */
#include "minigames/puzzle/sticker_editor/sticker_image_manager.hpp"

#include "economy/collection/small_picture.hpp"
#include "engine/core/log.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/scene_manager.hpp"
#include "minigames/puzzle/sticker_editor/generic_list_item.hpp"
#include "minigames/puzzle/sticker_editor/knicket_sticker.hpp"

namespace knickets::stationery_shop {

using namespace engine;

// Searches the scene while the reference is empty, so it can return null and callers have to
// check.
StickerImageManager* StickerImageManager::Instance() {
    if (!instance_) instance_ = FindObjectOfType<StickerImageManager>();
    return instance_.Get();
}

SpriteRef StickerImageManager::Picture(std::map<std::string, SpriteRef>& map, const std::string& path) {
    // An entry counts only while its sprite still has a texture; otherwise the picture is found
    // again and the entry replaced.
    if (auto found = map.find(path); found != map.end() && found->second && found->second->texture)
        return found->second;
    SpriteRef loaded = Sprites::Find(path);
    if (!loaded) {
        Log::Error("Null texture for " + path);
        return nullptr;
    }
    map[path] = loaded;
    return loaded;
}

void StickerImageManager::ApplyEmoteListImage(const std::string& path, GenericListItem& listItem) {
    if (SpriteRef picture = Picture(emoteStickers_, path)) listItem.SetImage(picture);
}

void StickerImageManager::ApplyKnicketListImage(const std::string& path, GenericListItem& listItem) {
    // The list draws its small pictures near their size, so they load without mipmaps: a third of the time.
    auto found = knicketListImages_.find(path);
    if (found == knicketListImages_.end()) found = knicketListImages_.emplace(path, LoadSmallPicture(path)).first;
    if (found->second) listItem.SetImage(found->second);
}

void StickerImageManager::ApplyKnicketSticker(const std::string& path, KnicketSticker& sticker) {
    if (SpriteRef picture = Picture(knicketStickers_, path)) sticker.SetImage(picture);
}

void StickerImageManager::OnDestroy() {
    knicketStickers_.clear();
    knicketListImages_.clear();
    emoteStickers_.clear();
}

}  // namespace knickets::stationery_shop
