#pragma once
// The frame round the selected sticker: it follows the sticker's place, turn and size, and sits just
// below it among the picture's children.
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace knickets::stationery_shop {

class KnicketSticker;

class StickerOutline : public engine::Component {
public:
    KnicketSticker* sticker() const { return sticker_.Get(); }
    void SetSticker(KnicketSticker* sticker);

    void LateUpdate() override;

private:
    engine::Ref<KnicketSticker> sticker_;
};

}  // namespace knickets::stationery_shop
