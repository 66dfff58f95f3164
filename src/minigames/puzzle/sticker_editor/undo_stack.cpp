/*
 * Keeps a last-in, first-out record of changes to the picture and reverses the newest one at each
 * undo. The Record methods store what a sticker looked like before a change, and UndoLastAction
 * writes those same values back, so callers must hand over the old values and not the new ones.
 * Entries refer to live objects and do not copy them, so an entry can outlast its sticker.
 */
#include "minigames/puzzle/sticker_editor/undo_stack.hpp"

#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "minigames/puzzle/sticker_editor/knicket_sticker.hpp"
#include "minigames/puzzle/sticker_editor/sticker_picker.hpp"

namespace knickets::stationery_shop {

using namespace engine;

UndoStack* UndoStack::Instance() {
    if (!instance_) instance_ = FindObjectOfType<UndoStack>();
    return instance_.Get();
}

// Takes a plain object and not a sticker, because undoing a creation needs only something to
// destroy.
void UndoStack::RecordCreation(Object& obj) {
    StickerAction action;
    action.gameObject = &obj;
    action.actionType = ActionTypes::Create;
    undoStack_.push_back(action);
}

void UndoStack::RecordMovement(KnicketSticker& obj, Vec2 lastPos) {
    StickerAction action;
    action.sticker = &obj;
    action.position = lastPos;
    action.actionType = ActionTypes::Move;
    undoStack_.push_back(action);
}

void UndoStack::RecordScaleAndRotation(KnicketSticker& obj, Vec2 lastSize, Quat lastRotation, Vec2 lastScale) {
    StickerAction action;
    action.sticker = &obj;
    action.sizeDelta = lastSize;
    action.rotation = lastRotation;
    action.scale = lastScale;
    action.actionType = ActionTypes::ScaleAndRotate;
    undoStack_.push_back(action);
}

// A sticker recorded here must be hidden and not destroyed: undo reactivates this same object
// through its reference and cannot build a new one.
void UndoStack::RecordDestroy(KnicketSticker& obj, Vec2 lastPosition, Vec2 lastSize, Quat lastRotation,
                              Vec2 lastScale) {
    StickerAction action;
    action.sticker = &obj;
    action.position = lastPosition;
    action.sizeDelta = lastSize;
    action.rotation = lastRotation;
    action.scale = lastScale;
    action.actionType = ActionTypes::Destroy;
    undoStack_.push_back(action);
}

// After a sticker is made, moved and deleted, three calls bring it back, return it to its old
// place and then destroy it.
void UndoStack::UndoLastAction() {
    if (undoStack_.empty()) return;
    if (StickerPicker* picker = StickerPicker::Instance()) picker->CancelTouch();
    // Copied because pop_back destroys the stored entry. Popping before the target is looked up
    // means that an entry whose sticker is gone cannot block the older ones beneath it.
    const StickerAction action = undoStack_.back();
    undoStack_.pop_back();
    if (action.actionType == ActionTypes::Create) {
        if (Object* made = action.gameObject.Get()) Destroy(*made);
        return;
    }
    KnicketSticker* sticker = action.sticker.Get();
    if (!sticker) return;  // gone with something undone before it
    Transform& t = sticker->Xform();
    switch (action.actionType) {
        case ActionTypes::Move:
            sticker->MoveToLocalPosition(action.position);
            break;
        case ActionTypes::ScaleAndRotate:
            sticker->SetSizeDelta(action.sizeDelta);
            t.SetRotation(action.rotation);
            t.SetLocalScale({action.scale.x, action.scale.y, 0});
            break;
        case ActionTypes::Destroy:
            sticker->SetAlive();
            sticker->Host().SetActive(true);
            sticker->SetSizeDelta(action.sizeDelta);
            t.SetRotation(action.rotation);
            sticker->MoveToLocalPosition(action.position);
            t.SetLocalScale({action.scale.x, action.scale.y, 0});
            break;
        case ActionTypes::Create:
            break;
    }
}

}  // namespace knickets::stationery_shop
