#pragma once
// The sticker pictures loaded during a visit, by path, so that a list rebuilt or a sticker placed
// twice loads its picture once.
#include <map>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"

namespace knickets::stationery_shop {

class GenericListItem;
class KnicketSticker;

class StickerImageManager : public engine::Component {
public:
    static StickerImageManager* Instance();

    void ApplyEmoteListImage(const std::string& path, GenericListItem& listItem);
    void ApplyKnicketListImage(const std::string& path, GenericListItem& listItem);
    void ApplyKnicketSticker(const std::string& path, KnicketSticker& sticker);

    void OnDestroy() override;

private:
    /// The picture at `path` from the map, loading it when missing; null (logged) when there is none.
    engine::SpriteRef Picture(std::map<std::string, engine::SpriteRef>& map, const std::string& path);

    static inline engine::Ref<StickerImageManager> instance_;
    std::map<std::string, engine::SpriteRef> knicketStickers_;
    std::map<std::string, engine::SpriteRef> knicketListImages_;  // null for a missing picture: not tried again
    std::map<std::string, engine::SpriteRef> emoteStickers_;
};

}  // namespace knickets::stationery_shop
