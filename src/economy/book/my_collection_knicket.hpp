#pragma once
// One figure's cell in the book: its small picture (or its silhouette while undiscovered), its name, its
// rarity badge, a favourite heart and a "new" badge. Cells move between groups as pages are drawn.
#include "economy/collection/knicket.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace knickets {

class SelectedDot;

class MyCollectionKnicket : public engine::Component {
public:
    engine::Ref<engine::Text> knicketNameText;
    engine::Ref<engine::UiImage> undiscoveredImage;
    engine::Ref<engine::UiImage> discoveredImage;
    engine::SpriteRef transparentTexture;
    engine::Ref<SelectedDot> favourited;
    engine::Ref<SelectedDot> newDot;
    engine::Ref<engine::UiImage> nameBadge;

    void SetKnicket(const Knicket& knicket);
    void ShowKnicket();
    void HideKnicket();
    void ShowImage();
    void Refresh();
    /// Taps: the cell opens the figure up close; the heart keeps it as a favourite.
    void ShowDetails();
    void SelectedDotPressed();

    const Knicket& GetKnicket() const { return knicket_; }
    const std::string& GetKnicketName() const { return knicket_.Name; }
    bool IsUnlocked() const { return unlockCount_ > 0; }
    bool IsShowing() const { return isShowing_; }
    bool HoldsPicture() const { return static_cast<bool>(imageTexture_); }
    float GetYPosition() const;

    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine LoadPicture();
    void ReleasePictures();

    Knicket knicket_;
    bool bound_ = false;
    engine::SpriteRef imageTexture_;
    bool isFavourite_ = false;
    bool isShowing_ = true;
    int unlockCount_ = 0;
    engine::RoutineHandle loading_;
};

}  // namespace knickets
