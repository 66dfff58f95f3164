#pragma once
// What every placeable thing in the cafe carries: furniture, dolls and figures, their catalogue
// records and their placed copies. Its owned status lives in the saved store under the item's id.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "framework/observable/observable_pref.hpp"
#include "hub/cafe/cafe_types.hpp"

namespace knickets {

class CafeObject : public engine::Component {
public:
    static constexpr const char* CafeUnlockablePrefix = "Cafe_Unlockable_";
    /// Turns an icon path into a picture; the scenery sets it (the kit draws furniture icons).
    using IconLoader = std::function<engine::SpriteRef(const std::string& path)>;
    static void SetIconLoader(IconLoader loader);

    std::string name;
    std::string id;
    int gemCost = 0;
    bool isActive = false;
    bool IsHidden = false;
    bool isAvailable = true;
    CafeInteractable interactType = CafeInteractable::None;
    CafeObjectType cafeObjectType = CafeObjectType::None;
    std::string sprite_path;
    std::string prefabPath;  // the template that copies of this item are made from
    int LevelRequirement = 0;
    int collidedGlimmies = 0;
    engine::Ref<engine::BoxCollider> interactionCollider;

    const std::string& Name() const { return name; }
    const std::string& ID() const { return id; }
    CafeObjectType Type() const { return cafeObjectType; }
    /// Read from the store under the id it has when first asked; NotOwned when absent.
    CafeItemStatus OwnedStatus();
    /// Writes and flushes the store only when the value changes.
    void SetOwnedStatus(CafeItemStatus status);
    /// The cached icon, else loaded from its path.
    engine::SpriteRef Sprite();
    /// Lets the icon go; the next read loads it again.
    void ReleaseSprite() { sprite_.reset(); }
    /// Copies what a catalogue record says onto a placed copy.
    void CopyItemFrom(const CafeObject& item);

    void Wake() override;

private:
    ObservablePrefEnum<CafeItemStatus>& Status();
    std::unique_ptr<ObservablePrefEnum<CafeItemStatus>> ownedStatus_;
    engine::SpriteRef sprite_;
};

/// The one on dolls; its own flags are kept for the scene but nothing reads them.
class CafeGlimmie : public CafeObject {
public:
    bool glimmieAvailable = true;
    int touchingGlimmies = 0;
};

}  // namespace knickets
