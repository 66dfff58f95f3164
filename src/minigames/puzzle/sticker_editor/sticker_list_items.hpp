#pragma once
// The two kinds of sticker in the side list: a figure, which the player must own (else a tap opens the
// blind-box store), and an emote, which may cost gems to unlock.
#include <string>

#include "economy/collection/knicket.hpp"
#include "engine/core/ref.hpp"
#include "minigames/puzzle/sticker_editor/generic_list_item.hpp"
#include "minigames/puzzle/sticker_editor/sticker_data.hpp"

namespace engine {
class Text;
}

class ListItemLock;

namespace knickets::stationery_shop {

class KnicketListItem : public GenericListItem {
public:
    engine::Ref<engine::Text> knicketNameText;
    engine::Ref<ListItemLock> lockState;

    bool IsUnlocked() const;
    const Knicket& GetKnicket() const { return knicket_; }
    void SetKnicketItem(const Knicket& knicket);
    /// Owned or not, read again: what the editor sends round after a purchase.
    void RefreshUnlockState();
    void ShowIAPPanel();

    void BeginDrag(engine::PointerEvent& e) override;
    void SpawnSticker(bool atDefaultLocation, const engine::Vec3* atSpecificLocation) override;
    engine::Object& SpawnIcon() override;

private:
    Knicket knicket_;
};

class EmoteListItem : public GenericListItem {
public:
    engine::Ref<ListItemLock> lockState;

    void SetEmoteItem(const StickerCollection& collection, const StickerDef& sticker, bool isUnlocked,
                      bool setNativeSize);

    void BeginDrag(engine::PointerEvent& e) override;
    void SpawnSticker(bool atDefaultLocation, const engine::Vec3* atSpecificLocation) override;
    engine::Object& SpawnIcon() override;
};

}  // namespace knickets::stationery_shop
