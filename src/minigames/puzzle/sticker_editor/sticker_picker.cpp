/*
 * Turns the touches of each frame into choosing, dragging, pinching and deleting stickers, and
 * puts newly spawned ones straight into a drag. Update drives it: a touch that begins stores where
 * the fingers and the sticker stood, and Move or Adjust then works out the sticker's place from
 * those stored values, not from the last frame. The selection changes through SetCurrentSticker or
 * ClearSelectedSticker, which also bring the outline up to date. Drags, pinches, deletions and new
 * stickers are reported to UndoStack if there is one.
 */
#include "minigames/puzzle/sticker_editor/sticker_picker.hpp"

#include <cmath>

#include "engine/input/input.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/rect_geometry.hpp"
#include "engine/ui/rect_transform.hpp"
#include "minigames/puzzle/sticker_editor/knicket_sticker.hpp"
#include "minigames/puzzle/sticker_editor/stationery_shop_controller.hpp"
#include "minigames/puzzle/sticker_editor/sticker_image_manager.hpp"
#include "minigames/puzzle/sticker_editor/sticker_outline.hpp"
#include "minigames/puzzle/sticker_editor/undo_stack.hpp"

namespace knickets::stationery_shop {

using namespace engine;

namespace {
float LocalZAngle(const Transform& t) {
    return ToEuler(t.LocalRotation()).z;
}

bool EditorTouchDisabled() {
    const StationeryShopController* editor = StationeryShopController::Instance();
    return editor && editor->TouchDisabled();
}
}  // namespace

// Degrees from straight up, rising towards positive x, since x is passed to atan2 first: (0, 1)
// gives 0, (1, 0) gives 90 and (-1, 0) gives -90.
float Bearing(Vec2 v) {
    return glm::degrees(std::atan2(v.x, v.y));
}

StickerPicker* StickerPicker::Instance() {
    if (!instance_) instance_ = FindObjectOfType<StickerPicker>();
    return instance_.Get();
}

// Calls are counted and must be paired with EnableTouches: after two disables, one enable still
// leaves touches off, as Update works only when the count is exactly 0.
void StickerPicker::DisableTouches() {
    ClearSelectedSticker();
    ++touchesDisabledCount_;
}

void StickerPicker::EnableTouches() {
    --touchesDisabledCount_;
}

void StickerPicker::ClearSelectedSticker() {
    currentSticker_ = nullptr;
    SetStickerOutline();
}

void StickerPicker::SetCurrentSticker(KnicketSticker* sticker) {
    currentSticker_ = sticker;
    SetStickerOutline();
}

void StickerPicker::CancelTouch() {
    // A second call starts the wait afresh, so only one deselection is pending;
    // SpawnKnicketSticker stops it so that the new sticker keeps its selection.
    cancelRoutine_.Stop();
    cancelRoutine_ = StartRoutine(CancelNextFrame());
}

Routine StickerPicker::CancelNextFrame() {
    co_await wait::NextFrame{};
    ClearSelectedSticker();
    cancelRoutine_ = RoutineHandle();
}

Vec2 StickerPicker::TouchToLocalPoint(Vec2 touchPoint) const {
    Vec2 local{0};
    if (const auto* area = stickerParent ? stickerParent->Get<RectTransform>() : nullptr)
        ScreenPointToLocalPointInRectangle(*area, touchPoint, EventCameraFor(*area), local);
    return local;
}

// Returns the topmost sticker under the point, not the one with the nearest centre: later children
// are drawn over earlier ones, so the search runs from the last. Dead or inactive stickers can't
// be picked.
KnicketSticker* StickerPicker::GetClosestSticker(Vec2 touchPoint) const {
    if (!stickerParent) return nullptr;
    for (int i = stickerParent->ChildCount() - 1; i >= 0; --i) {
        Object& child = stickerParent->Child(i);
        auto* sticker = child.Get<KnicketSticker>();
        if (!sticker || sticker->Dead() || !child.ActiveInHierarchy()) continue;
        const auto* rect = child.Get<RectTransform>();
        if (rect && RectangleContainsScreenPoint(*rect, touchPoint, EventCameraFor(*rect))) return sticker;
    }
    return nullptr;
}

bool StickerPicker::ButtonsContainScreenPoint(Vec2 point) const {
    return buttonsParent && ChildRectanglesContainScreenPoint(*buttonsParent.Get(), point);
}

bool StickerPicker::TouchIsValid(const Touch& touch) const {
    return !ButtonsContainScreenPoint(touch.position);
}

void StickerPicker::SetStickerOutline() {
    if (!outlineLookedUp_ && stickerParent) {
        stickerOutline_ = stickerParent->GetInChildren<StickerOutline>(true);
        outlineLookedUp_ = true;
    }
    StickerOutline* outline = stickerOutline_.Get();
    if (!outline) return;
    KnicketSticker* sticker = currentSticker_.Get();
    if (!sticker) {
        outline->SetSticker(nullptr);
        outline->Host().SetActive(false);
        return;
    }
    outline->Host().SetActive(true);
    outline->SetSticker(sticker);
    // Just below the sticker, so that the frame shows round it and not over it.
    Object& frame = outline->Host();
    // Taking the frame out from below the sticker lowers the sticker's index by one. With the
    // frame at 1 and the sticker at 4 the target is 3; with the frame at 6 it is 4, and the
    // sticker moves up to 5.
    int index = sticker->Host().SiblingIndex();
    if (frame.SiblingIndex() < index) --index;
    frame.SetSiblingIndex(index);
    outline->LateUpdate();
}

void StickerPicker::Update() {
    if (touchesDisabledCount_ != 0 || EditorTouchDisabled()) return;
    const std::vector<Touch>& touches = Input::Touches();
    KnicketSticker* selected = currentSticker_.Get();
    // Move marks a sticker invalid over the delete button; it is deleted here once the touch count
    // is no longer one, as when the finger lifts.
    if (touches.size() != 1 && selected && !selected->Valid()) TrashSelectedSticker();
    touchCount_ = static_cast<int>(touches.size());
    for (const Touch& touch : touches) {
        if (touch.phase != TouchPhase::Began || !TouchIsValid(touch)) continue;
        if (touchCount_ == 1)
            BeginOneFinger(touch);
        else if (touchCount_ == 2)
            BeginTwoFingers(touch);
    }
    // A pinch that loses a finger ends, so the finger left behind doesn't drag the sticker until
    // it touches anew.
    if (touchCount_ == 0 || (state_ == States::Adjusting && touchCount_ <= 1)) state_ = States::Nothing;
    ShowButtons();
    KnicketSticker* sticker = currentSticker_.Get();
    if (!sticker) return;
    if (state_ == States::Adjusting)
        Adjust(*sticker);
    else if (state_ == States::Moving && !touches.empty())
        Move(*sticker);
}

void StickerPicker::BeginOneFinger(const Touch& touch) {
    SetCurrentSticker(GetClosestSticker(touch.position));
    KnicketSticker* sticker = currentSticker_.Get();
    if (!sticker) return;
    touch1index_ = touch.fingerId;
    touchStart1_ = TouchToLocalPoint(touch.position);
    startPos_ = sticker->LocalPosition();
    startSize_ = sticker->Xform().LocalScale().x;
    startRotation_ = LocalZAngle(sticker->Xform());
    state_ = States::Moving;
    queueMovementStack_ = true;
}

void StickerPicker::BeginTwoFingers(const Touch& touch) {
    Vec2 other = touch.position;
    for (const Touch& t : Input::Touches())
        if (t.fingerId != touch.fingerId) {
            other = t.position;
            touch2index_ = t.fingerId;
            break;
        }
    // A sticker already selected stays the target wherever the fingers land. Otherwise the point
    // halfway between them decides: fingers at (100, 100) and (300, 200) test (200, 150).
    if (!currentSticker_) SetCurrentSticker(GetClosestSticker((touch.position + other) / 2.f));
    KnicketSticker* sticker = currentSticker_.Get();
    if (!sticker) return;
    touch1index_ = touch.fingerId;
    touchStart1_ = TouchToLocalPoint(touch.position);
    touchStart2_ = TouchToLocalPoint(other);
    startDis_ = glm::distance(touchStart1_, touchStart2_);
    startPos_ = sticker->LocalPosition();
    startSize_ = sticker->Xform().LocalScale().x;
    startRotation_ = LocalZAngle(sticker->Xform());
    startAngle_ = Bearing(touchStart1_ - touchStart2_);
    state_ = States::Adjusting;
    // Recorded at the start, while the sticker still has its old size and turn, as Adjust changes
    // them directly.
    const Vec3 scale = sticker->Xform().LocalScale();
    if (UndoStack* undo = UndoStack::Instance())
        undo->RecordScaleAndRotation(*sticker, sticker->SizeDelta(), sticker->Xform().Rotation(), {scale.x, scale.y});
}

void StickerPicker::Adjust(KnicketSticker& sticker) {
    Touch first, second;
    // A third finger may have taken over the count: without both of the pinch's own fingers it ends.
    if (!Input::GetTouch(touch1index_, first) || !Input::GetTouch(touch2index_, second) ||
        touch1index_ == touch2index_) {
        state_ = States::Nothing;
        return;
    }
    const Vec2 p1 = TouchToLocalPoint(first.position), p2 = TouchToLocalPoint(second.position);
    // Fingers that began closer than this only turn the sticker, which avoids dividing by a tiny
    // or zero distance. Otherwise a start size of 1 with the gap going from 200 to 300 gives 1.5,
    // held between minSize and maxSize.
    if (startDis_ >= MIN_PINCH_DISTANCE) {
        const float size = std::max(std::min(startSize_ * glm::distance(p1, p2) / startDis_, maxSize), minSize);
        sticker.Xform().SetLocalScale(Vec3{size});
    }
    // Bearings grow the opposite way to z rotation, hence the minus: from a rotation of 10, a
    // bearing going from 30 to 50 gives 10 + 30 - 50 = -10.
    sticker.Xform().SetLocalEuler({0, 0, startRotation_ + startAngle_ - Bearing(p1 - p2)});
}

void StickerPicker::Move(KnicketSticker& sticker) {
    const Touch& t = Input::Touches().front();
    // Keeps the grip: pressed at (50, 40) on a sticker at (30, 30), a finger now at (90, 60) puts
    // it at (70, 50).
    const Vec2 target = TouchToLocalPoint(t.position) - (touchStart1_ - startPos_);
    sticker.MoveToLocalPosition(target);
    // Recorded once a drag, with the place where it began, and only past a threshold, so that a
    // tap or a slight tremor leaves no undo step.
    if (queueMovementStack_ && glm::distance(sticker.LocalPosition(), startPos_) > MOVE_RECORD_DISTANCE) {
        if (UndoStack* undo = UndoStack::Instance()) undo->RecordMovement(sticker, startPos_);
        queueMovementStack_ = false;
    }
    if (deleteButton && RectangleContainsScreenPoint(*deleteButton, t.position, EventCameraFor(*deleteButton)))
        sticker.SetValid(false);
}

void StickerPicker::ShowButtons() {
    const bool selected = currentSticker_.Get() != nullptr;
    if (deleteButton) deleteButton->Host().SetActive(selected);
    if (undoButton) undoButton->SetActive(!selected);
}

void StickerPicker::TrashSelectedSticker() {
    KnicketSticker* sticker = currentSticker_.Get();
    if (!sticker) return;
    const Vec3 scale = sticker->Xform().LocalScale();
    // The place and turn recorded are those from the start of the gesture, not the spot over the
    // delete button where the drag ended.
    if (UndoStack* undo = UndoStack::Instance())
        undo->RecordDestroy(*sticker, startPos_, sticker->SizeDelta(), FromEuler({0, 0, startRotation_}),
                            {scale.x, scale.y});
    sticker->DestroyAnim();
    ClearSelectedSticker();
    ShowButtons();
}

void StickerPicker::TakeNewSticker(KnicketSticker& sticker) {
    SetCurrentSticker(&sticker);
    state_ = States::Moving;
    // The next drag frame centres the sticker under the finger: no grip offset, and the undo record of
    // a later drag starts from here, not from wherever the last gesture began.
    startPos_ = sticker.LocalPosition();
    startSize_ = sticker.Xform().LocalScale().x;
    startRotation_ = LocalZAngle(sticker.Xform());
    touchStart1_ = startPos_;
    queueMovementStack_ = false;
    if (UndoStack* undo = UndoStack::Instance()) undo->RecordCreation(sticker.Host());
    SetStickerOutline();
}

void StickerPicker::SpawnKnicketSticker(const std::string& imagePath, const Knicket* knicket) {
    SpawnKnicketSticker(imagePath, stickerParent ? stickerParent->transform.Position() : Vec3{0}, knicket);
}

void StickerPicker::SpawnKnicketSticker(const std::string& imagePath, Vec3 pos, const Knicket*) {
    // Needs exactly one finger down, because the new sticker goes straight into a drag.
    if (Input::TouchCount() != 1 || !stickerParent || !knicketStickerPrefab) return;
    cancelRoutine_.Stop();
    cancelRoutine_ = RoutineHandle();
    Object& made = Instantiate(knicketStickerPrefab, stickerParent.Get(), "KnicketSticker");
    made.transform.SetLocalScale({1, 1, 0});
    auto* sticker = made.Get<KnicketSticker>();
    if (!sticker) return;
    const Vec3 local = stickerParent->transform.InverseTransformPoint(pos);
    sticker->MoveToLocalPosition({local.x, local.y});
    if (StickerImageManager* pictures = StickerImageManager::Instance())
        pictures->ApplyKnicketSticker(imagePath, *sticker);
    TakeNewSticker(*sticker);
}

void StickerPicker::SpawnGenericSticker(SpriteRef texture) {
    SpawnGenericSticker(std::move(texture), stickerParent ? stickerParent->transform.Position() : Vec3{0});
}

void StickerPicker::SpawnGenericSticker(SpriteRef texture, Vec3 pos) {
    if (Input::TouchCount() != 1 || !stickerParent || !genericSticker) return;
    Object& made = Instantiate(genericSticker, stickerParent.Get(), "EmoteSticker");
    auto* sticker = made.Get<KnicketSticker>();
    if (!sticker) return;
    const Vec3 local = stickerParent->transform.InverseTransformPoint(pos);
    sticker->MoveToLocalPosition({local.x, local.y});
    // The picture is set before TakeNewSticker, so the sticker is complete when it is selected and
    // its creation recorded.
    sticker->SetImage(std::move(texture));
    TakeNewSticker(*sticker);
}

}  // namespace knickets::stationery_shop
