#pragma once
// One figure up close: its picture, name, team and rarity.
//
// The book shows it for a figure the player taps; the reveals show it for each figure won, with its close
// locked until the reveal allows a tap. Closing runs the caller's next step once the panel has gone.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "economy/collection/knicket.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "framework/panels/panel.hpp"

namespace engine {
class Object;
class Text;
class UiImage;
}  // namespace engine

namespace knickets {

class SelectedDot;

class KnicketDetailsPanel : public Panel {
public:
    /// The six rarities, in the order of the backgrounds and badges below.
    static constexpr std::array<const char*, 6> RARITIES{
        Knicket::RARITY_COMMON,          Knicket::RARITY_RARE,
        Knicket::RARITY_ULTRA_RARE,      Knicket::RARITY_LIMITED_EDITION,
        Knicket::RARITY_SPECIAL_EDITION, Knicket::RARITY_GLIMMIE_EXCLUSIVE};

    // Set when the panel is built.
    engine::Ref<engine::Text> duplicateText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::UiImage> panelBackground;
    engine::Ref<engine::UiImage> knicketImage;
    engine::SpriteRef transparentImage;
    engine::Ref<SelectedDot> favouritedDot;
    std::vector<engine::Ref<engine::Object>> uILockExclusions;
    std::array<engine::SpriteRef, 6> panelBGRarity;          // by RARITIES
    std::array<engine::Ref<engine::Object>, 6> rarityBadge;  // by RARITIES; one shows at a time
    /// The reveal's flourish when a figure is won; the book's look stays calm.
    std::function<void(bool isUnlocking)> onFilled;

    /// Fills and shows the panel; `onComplete` runs once it has hidden again.
    void Show(const Knicket& knicket, std::function<void()> onComplete, bool isUnlocking);
    void LockButtons(bool state) { lockButtons_ = state; }
    bool ButtonsLocked() const { return lockButtons_; }
    void OnFavouriteHeartClicked();
    std::vector<engine::Object*> UILockExclusions() const;

    const Knicket* DisplayedKnicket() const { return hasKnicket_ ? &displayedKnicket_ : nullptr; }
    const std::string& ImagePath() const { return imagePath_; }
    int UnlockCount() const { return unlockCount_; }
    bool IsUnlocking() const { return isUnlocking_; }

    void Wake() override;
    void Close() override;
    void OnShow() override;
    void OnHide() override;

private:
    void Fill(const Knicket& knicket, bool isUnlocking);

    Knicket displayedKnicket_;
    bool hasKnicket_ = false;
    engine::SpriteRef imageTexture_;  // held while shown, so the picture stays loaded just as long
    std::string imagePath_;
    int unlockCount_ = 0;
    bool isUnlocking_ = false;
    bool lockButtons_ = false;
    bool favourited_ = false;
};

}  // namespace knickets
