#pragma once
// The older screen that showed one owned figure large, with its name, its copies and its rarity badge.
#include <array>

#include "economy/collection/knicket.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Object;
class Text;
class UiImage;
}  // namespace engine

namespace knickets {

class BasicTextUpdater;

class UI_View_Knicket : public engine::Component {
public:
    engine::SpriteRef transparentImage;
    engine::Ref<engine::UiImage> blindBagBackground;
    engine::Ref<engine::Text> knicketNameText;
    engine::Ref<engine::UiImage> knicketImage;
    engine::Ref<engine::Object> blindBagRepeatHolder;
    engine::Ref<engine::Text> blindBagRepeatBasicText;
    engine::Ref<engine::Object> commonBadge, rareBadge, ultraRareBadge, specialEditionBadge, limitedEditionBadge,
        glimmieExclusiveBadge;

    void SetKnicket(const Knicket& knicket) { knicket_ = knicket; }
    const Knicket& GetKnicket() const { return knicket_; }
    /// Activates or hides the screen.
    void Show(bool show);
    virtual void UpdateKnicketDetails(const Knicket& knicket, bool showNewBadge);
    bool HoldsPicture() const { return static_cast<bool>(imageTexture_); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void ReleasePicture();

    Knicket knicket_;
    engine::SpriteRef imageTexture_;
};

}  // namespace knickets
