#pragma once
// The lock over a list item the player does not own yet: the item is dimmed and shows its gem price,
// and a tap offers to buy it with gems. A purchase is stored under the item's key, when it has one.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "framework/observable/observable_pref.hpp"

namespace engine {
class Graphic;
class Text;
}  // namespace engine

class ListItemLock : public engine::Component {
public:
    static constexpr float LOCKED_SHADE = 0.78f;

    int gemPrice = 10;
    engine::Ref<engine::Text> priceText;
    std::vector<engine::Ref<engine::Graphic>> greyedImages;

    /// With a key, a stored purchase wins over `isUnlocked`; with none, `isUnlocked` is all there is.
    void SetState(const std::optional<std::string>& isPurchasedPref, bool isUnlocked);
    bool IsUnlocked() const;
    std::string PriceText() const;
    void UpdateUnlocked();

    void ShowPurchasePrompt();
    void PurchaseItem();
    void PurchaseCancel();

private:
    std::unique_ptr<knickets::Observable<bool>> isUnlocked_;
};
