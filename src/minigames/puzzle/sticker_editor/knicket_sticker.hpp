#pragma once
// A sticker placed on the picture: a figure, or (EmoteSticker) an emote that keeps its picture's own
// size. Dragged over the bin it turns tinted and shows a cross; deleted, it pops away but stays in the
// picture, switched off, so that undo can bring it back.
#include "engine/audio/audio_clip.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Object;
class UiImage;
}  // namespace engine

namespace knickets::stationery_shop {

class KnicketSticker : public engine::Component {
public:
    static constexpr float PUNCH = 0.1f, PUNCH_SECONDS = 0.3f;
    static constexpr float SHRINK_DELAY = 0.1f, SHRINK_SECONDS = 0.5f, HIDE_DELAY = 0.51f;

    engine::Ref<engine::UiImage> image;
    engine::Ref<engine::Object> invalidImage;
    engine::Color invalidColor{1, 0.55f, 0.6f, 1};
    engine::ClipPtr onCreateSound;

    bool Valid() const { return valid_; }
    bool Dead() const { return dead_; }
    engine::Vec2 SizeDelta() const;
    void SetSizeDelta(engine::Vec2 size);
    /// Where it sits in the picture, in the picture's own units.
    engine::Vec2 LocalPosition() const;

    virtual void SetImage(engine::SpriteRef picture);
    virtual void SetValid(bool valid);
    void SetAlive();
    void DestroyAnim();
    /// Moves there only when the point lies inside the picture; a sticker never leaves it.
    void MoveToLocalPosition(engine::Vec2 localPosition);

    void Wake() override;

private:
    engine::Routine PopAway();

    bool dead_ = false;
    bool valid_ = true;
};

class EmoteSticker : public KnicketSticker {
public:
    void SetImage(engine::SpriteRef picture) override;
};

}  // namespace knickets::stationery_shop
