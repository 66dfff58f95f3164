#pragma once
// Every change to the picture, newest last, so that the undo button can take them back one by one:
// a sticker or stroke made, a sticker moved, pinched or turned, a sticker deleted. There is no redo.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Object;
}

namespace knickets::stationery_shop {

class KnicketSticker;

enum class ActionTypes : int { Create = 0, Move = 1, ScaleAndRotate = 2, Destroy = 3 };

struct StickerAction {
    engine::Ref<engine::Object> gameObject;  // Create
    engine::Ref<KnicketSticker> sticker;     // the others
    engine::Vec2 position{0};
    engine::Vec2 sizeDelta{0};
    engine::Quat rotation{1, 0, 0, 0};
    engine::Vec2 scale{0};
    ActionTypes actionType = ActionTypes::Create;
};

class UndoStack : public engine::Component {
public:
    /// The scene's stack, found on first use.
    static UndoStack* Instance();

    void RecordCreation(engine::Object& obj);
    void RecordMovement(KnicketSticker& obj, engine::Vec2 lastPos);
    void RecordScaleAndRotation(KnicketSticker& obj, engine::Vec2 lastSize, engine::Quat lastRotation,
                                engine::Vec2 lastScale);
    void RecordDestroy(KnicketSticker& obj, engine::Vec2 lastPosition, engine::Vec2 lastSize, engine::Quat lastRotation,
                       engine::Vec2 lastScale);
    /// The undo button.
    void UndoLastAction();

    size_t Count() const { return undoStack_.size(); }

private:
    static inline engine::Ref<UndoStack> instance_;
    std::vector<StickerAction> undoStack_;
};

}  // namespace knickets::stationery_shop
