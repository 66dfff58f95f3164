#pragma once
// Touches on the picture: one finger picks the sticker under it and drags it (keeping its grip), two
// fingers pinch and turn the chosen one wherever they land, and a sticker let go over the bin is deleted.
// It also makes the stickers that the lists hand it, and keeps the selection frame and the bin and undo
// buttons in step with the selection. Brushes, drags from the lists and dialogs switch it off for a while.
#include <string>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/scene.hpp"

namespace engine {
class Object;
class RectTransform;
struct Touch;
}  // namespace engine

namespace knickets {
struct Knicket;
}

namespace knickets::stationery_shop {

class KnicketSticker;
class StickerOutline;

class StickerPicker : public engine::Component {
public:
    enum class States : int { Nothing = 0, Moving = 1, Adjusting = 2 };
    /// Interface units a drag must travel before it is worth undoing.
    static constexpr float MOVE_RECORD_DISTANCE = 10;
    /// Fingers closer than this at a pinch's start give no scale to work from.
    static constexpr float MIN_PINCH_DISTANCE = 1;

    /// The scene's picker, found on first use.
    static StickerPicker* Instance();

    engine::Ref<engine::RectTransform> deleteButton;
    engine::Ref<engine::Object> undoButton;
    engine::TemplateBuilder knicketStickerPrefab;
    engine::TemplateBuilder genericSticker;
    engine::Ref<engine::Object> stickerParent;
    engine::Ref<engine::Object> buttonsParent;
    float minSize = 50;
    float maxSize = 600;

    bool TouchesEnabled() const { return touchesDisabledCount_ == 0; }
    int TouchesDisabledCount() const { return touchesDisabledCount_; }
    void DisableTouches();
    void EnableTouches();
    void ClearSelectedSticker();
    void SetCurrentSticker(KnicketSticker* sticker);
    KnicketSticker* CurrentSticker() const { return currentSticker_.Get(); }
    States State() const { return state_; }
    /// Clears the selection one frame from now (a press on a list or button).
    void CancelTouch();
    void TrashSelectedSticker();

    void SpawnKnicketSticker(const std::string& imagePath, const Knicket* knicket);
    void SpawnKnicketSticker(const std::string& imagePath, engine::Vec3 pos, const Knicket* knicket);
    void SpawnGenericSticker(engine::SpriteRef texture);
    void SpawnGenericSticker(engine::SpriteRef texture, engine::Vec3 pos);

    /// Screen pixels to the picture's own units, its centre at the origin.
    engine::Vec2 TouchToLocalPoint(engine::Vec2 touchPoint) const;
    KnicketSticker* GetClosestSticker(engine::Vec2 touchPoint) const;
    bool ButtonsContainScreenPoint(engine::Vec2 point) const;
    bool TouchIsValid(const engine::Touch& touch) const;
    void SetStickerOutline();

    void Update() override;

private:
    void BeginOneFinger(const engine::Touch& touch);
    void BeginTwoFingers(const engine::Touch& touch);
    void Adjust(KnicketSticker& sticker);
    void Move(KnicketSticker& sticker);
    void ShowButtons();
    engine::Routine CancelNextFrame();
    /// A new sticker becomes the one under the finger, with nothing left of the gesture before.
    void TakeNewSticker(KnicketSticker& sticker);

    static inline engine::Ref<StickerPicker> instance_;

    engine::Vec2 startPos_{0};
    float startSize_ = 1;
    float startRotation_ = 0;
    float startAngle_ = 0;
    float startDis_ = 0;
    engine::Vec2 touchStart1_{0}, touchStart2_{0};
    int touch1index_ = -1, touch2index_ = -1;
    engine::Ref<KnicketSticker> currentSticker_;
    engine::Ref<StickerOutline> stickerOutline_;
    bool outlineLookedUp_ = false;
    int touchCount_ = 0;
    bool queueMovementStack_ = false;
    int touchesDisabledCount_ = 0;
    States state_ = States::Nothing;
    engine::RoutineHandle cancelRoutine_;
};

/// The bearing of a vector in degrees, from +y towards +x.
float Bearing(engine::Vec2 v);

}  // namespace knickets::stationery_shop
