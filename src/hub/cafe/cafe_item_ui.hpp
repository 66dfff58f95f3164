#pragma once
// One piece in the furniture store: its picture, name, price, and whether it is still to reach, to
// buy, or already the child's.
#include <string>

#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/ui_image.hpp"
#include "hub/cafe/cafe_types.hpp"

namespace knickets {

class CafeItemUI : public engine::Component {
public:
    static constexpr const char* FURNITURE_TERM = "Furniture/";
    static constexpr const char* LEVEL_TERM = "CafeItemStorePanel/UnlocksAtLevel";

    std::string name;
    std::string id;
    int gemCost = 0;
    int levelRequirement = 0;
    std::string sprite_path;
    engine::SpriteRef sprite;
    engine::Ref<engine::Text> nameText, priceText, levelText;
    engine::Ref<engine::UiImage> itemImage;
    engine::Ref<engine::Object> locked, owned, notOwned;

    void Initialise(const std::string& itemID, CafeItemStatus itemStatus, const std::string& spritePath, int cost,
                    int requirement, bool load);
    CafeItemStatus Status() const { return status_; }
    /// Below the piece's level it reads Locked, whatever it is given.
    void SetStatus(CafeItemStatus value);
    /// The buy button: asks first.
    void PurchaseWithGems();
    void PurchaseSuccesful();

    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshTexts();
    CafeItemStatus status_ = CafeItemStatus::NotOwned;
    bool initialised_ = false;
};

}  // namespace knickets
