/*
 * Fills the brush list and paints with the brush chosen in it. FillList makes the buttons over
 * several frames, each holding the stroke template of its brush; a tap on an unlocked one makes
 * its id the current brush. Update turns a single touch on the picture into a stroke: a new touch
 * starts one through StartStroke, and later frames move it, with BrushStroke dropping the
 * particles. Each stroke is also handed to the particle bounds, which remove particles outside the
 * picture every frame, and to the undo stack.
 */
#include "minigames/puzzle/sticker_editor/effect_list.hpp"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/input/input.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/rect_geometry.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/purchases/qf_iap_manager.hpp"
#include "minigames/puzzle/sticker_editor/brush_stroke.hpp"
#include "minigames/puzzle/sticker_editor/list_fill.hpp"
#include "minigames/puzzle/sticker_editor/list_item_lock.hpp"
#include "minigames/puzzle/sticker_editor/stationery_shop_controller.hpp"
#include "minigames/puzzle/sticker_editor/sticker_picker.hpp"
#include "minigames/puzzle/sticker_editor/undo_stack.hpp"

namespace knickets::stationery_shop {

using namespace engine;

namespace {
/// The scene's one component of that kind, switched off or not.
template <class T>
T* FirstInScene() {
    const std::vector<T*> all = FindObjectsOfType<T>(true);
    return all.empty() ? nullptr : all.front();
}
}  // namespace

void EffectListItem::SetEffectItem(const BrushesCollection& collection, const BrushDef& brush, bool isUnlocked) {
    Host().name = brush.id;
    brushId_ = brush.id;
    effectPrefab = BrushTemplate(brush.effect);
    if (UiImage* picture = effectImage.Get()) picture->SetSprite(Sprites::Find(brush.buttonImage));
    if (lockState)
        lockState->SetState(fmt::format(fmt::runtime(EffectListManager::PURCHASED_KEY), collection.id, brush.id),
                            isUnlocked);
}

// Only changes how the button looks; which brush paints is decided by currentBrush_ in the list
// manager.
void EffectListItem::SetSelected(bool selected) {
    if (selectedHighlight) selectedHighlight->SetActive(selected);
    if (UiImage* background = buttonImage.Get()) {
        // Without an override the image falls back to its own sprite, so the normal background
        // needs no storing.
        background->overrideSprite = selected ? selectedBackground : nullptr;
        background->SetDirty();
    }
}

void EffectListItem::OnButtonClicked() {
    // A locked brush leads to the purchase prompt and leaves the current brush as it was.
    if (lockState && !lockState->IsUnlocked()) {
        lockState->ShowPurchasePrompt();
        return;
    }
    if (EffectListManager* list = EffectListManager::Instance()) list->SetCurrentEffect(brushId_);
}

EffectListManager* EffectListManager::Instance() {
    // The search runs only while the reference is empty: on first use, or after the object it
    // named has gone.
    if (!instance_) instance_ = FirstInScene<EffectListManager>();
    return instance_.Get();
}

std::vector<Ref<EffectListItem>> EffectListManager::Buttons() const {
    std::vector<Ref<EffectListItem>> buttons;
    // Destroyed buttons can still be among the children for a while, as when FillList clears an
    // unfinished list, so they are left out.
    for (int i = 0; i < Host().ChildCount(); ++i)
        if (auto* item = Host().Child(i).Get<EffectListItem>(); item && !Host().Child(i).IsDestroyed())
            buttons.emplace_back(item);
    return buttons;
}

// The pointer leads into the button itself, so it must not be kept beyond the button's life.
const TemplateBuilder* EffectListManager::EffectOf(const std::string& brushId) const {
    for (const Ref<EffectListItem>& button : Buttons())
        if (button->BrushId() == brushId) return &button->effectPrefab;
    return nullptr;
}

void EffectListManager::FillList() {
    // The flag is set only when a fill has finished, so one that was cut short starts again from
    // nothing at the next call.
    if (listHasBeenCreated_ || !effectButtonPrefab) return;
    fill_.Stop();
    // What a fill cut off by hiding the list left behind.
    for (int i = Host().ChildCount() - 1; i >= 0; --i)
        if (Host().Child(i).Get<EffectListItem>()) Destroy(Host().Child(i));
    // Shared with the fill callback, which reads the brushes in later frames, long after this
    // method has returned.
    auto collection = std::make_shared<BrushesCollection>(BrushesCollection::Load());
    // One purchase opens the whole collection; it is checked once, and every button of this fill
    // gets the same answer.
    const bool purchased = QFIAPManager::HasPurchasedItem(collection->iapId);
    // Brushes that are always unlocked come first, then by id within each group: a locked "a" and
    // an unlocked "b" end up as "b", "a".
    std::stable_sort(collection->brushes.begin(), collection->brushes.end(), [](const BrushDef& a, const BrushDef& b) {
        if (a.alwaysUnlocked != b.alwaysUnlocked) return a.alwaysUnlocked;
        return a.id < b.id;
    });
    // The callbacks hold a reference that can become empty instead of a bare this, so they can
    // tell when the manager has gone.
    const Ref<EffectListManager> self = this;
    fill_ = StartRoutine(FillOverFrames(
        collection->brushes.size(),
        [self, collection, purchased](size_t i) {
            if (!self) return;
            const BrushDef& brush = collection->brushes[i];
            Object& button = Instantiate(self->effectButtonPrefab, &self->Host(), "EffectButton");
            if (auto* item = button.Get<EffectListItem>()) {
                item->SetEffectItem(*collection, brush, brush.alwaysUnlocked || purchased);
                // A brush may have been chosen before its button was made, so a new button takes
                // its highlight from currentBrush_.
                item->SetSelected(brush.id == self->currentBrush_);
            }
        },
        [self] {
            if (self) self->listHasBeenCreated_ = true;
        }));
}

void EffectListManager::SetCurrentEffect(const std::string& brushId) {
    currentBrush_ = brushId;
    for (const Ref<EffectListItem>& button : Buttons()) button->SetSelected(button->BrushId() == brushId);
}

void EffectListManager::OnEnable() {
    // The flag pairs this DisableTouches with one EnableTouches in OnDisable. Without a picker
    // here nothing is taken, and nothing is given back later.
    if (StickerPicker* picker = StickerPicker::Instance(); picker && !holdsPickerCount_) {
        picker->DisableTouches();
        holdsPickerCount_ = true;
    }
    FillList();
    const std::vector<Ref<EffectListItem>> buttons = Buttons();
    SetCurrentEffect(buttons.empty() ? std::string() : buttons.front()->BrushId());
}

void EffectListManager::OnDisable() {
    currentEffect_ = nullptr;
    if (!holdsPickerCount_) return;
    holdsPickerCount_ = false;
    if (StickerPicker* picker = StickerPicker::Instance()) picker->EnableTouches();
}

bool EffectListManager::ButtonsContainScreenPoint(Vec2 point) const {
    return buttonsParent && ChildRectanglesContainScreenPoint(*buttonsParent.Get(), point);
}

void EffectListManager::Update() {
    const StationeryShopController* editor = StationeryShopController::Instance();
    if (touchesDisabled_ || (editor && editor->TouchDisabled())) {
        currentEffect_ = nullptr;
        return;
    }
    const std::vector<Touch>& touches = Input::Touches();
    // A second finger ends the stroke. Lifting it again does not resume the stroke, since only a
    // touch that has just begun starts one.
    if (touches.size() != 1) {
        currentEffect_ = nullptr;
        return;
    }
    const Touch& t = touches.front();
    StickerPicker* picker = StickerPicker::Instance();
    if (!picker || !effectParent) return;
    const Vec2 p = picker->TouchToLocalPoint(t.position);
    // Sliding off the picture or onto the buttons also ends the stroke, and coming back needs a
    // new touch.
    if (!RectangleContainsScreenPoint(*effectParent, t.position, EventCameraFor(*effectParent)) ||
        ButtonsContainScreenPoint(t.position)) {
        currentEffect_ = nullptr;
        return;
    }
    if (t.phase == TouchPhase::Began) {
        StartStroke(p);
        return;
    }
    // Only the object moves here; BrushStroke fills the distance with particles in its LateUpdate.
    if (Object* stroke = currentEffect_.Get()) stroke->transform.SetLocalPosition({p.x, p.y, 0});
}

void EffectListManager::StartStroke(Vec2 p) {
    const TemplateBuilder* effect = EffectOf(currentBrush_);
    if (!effect || !*effect) return;
    Object& stroke = Instantiate(*effect, &effectParent->Host(), "Stroke");
    stroke.transform.SetLocalScale(Vec3{1});
    // The position and parent must be in place before Begin, which takes its starting point from
    // them and drops the first particle there.
    stroke.transform.SetLocalPosition({p.x, p.y, 0});
    stroke.SetAsLastSibling();  // each stroke lies over the ones before it
    if (StationerySceneParticleBounds* bounds = StationerySceneParticleBounds::Instance())
        bounds->AddParticleBounds(stroke);
    // The template is in interface units: at a world scale of 2, a spacing of 4 becomes 8 world
    // units.
    if (auto* brush = stroke.Get<BrushStroke>()) brush->Begin(effectParent->Xform().LossyScale().x);
    ++currentEffectCount_;
    currentEffect_ = &stroke;
    if (UndoStack* undo = UndoStack::Instance()) undo->RecordCreation(stroke);
}

StationerySceneParticleBounds* StationerySceneParticleBounds::Instance() {
    if (!instance_) instance_ = FirstInScene<StationerySceneParticleBounds>();
    return instance_.Get();
}

void StationerySceneParticleBounds::Start() {
    if (sceneBounds) Resize(sceneBounds->Size());
}

void StationerySceneParticleBounds::Resize(Vec2 dimensions) {
    // The box takes its size from the object's scale, so its local space follows the picture:
    // under an unscaled parent, with a width of 800, a point 400 from the centre comes out at 0.5.
    Xform().SetLocalScale({dimensions.x, dimensions.y, boundsDepth});
}

void StationerySceneParticleBounds::AddParticleBounds(Object& particleEffect) {
    effects_.emplace_back(&particleEffect);
}

void StationerySceneParticleBounds::LateUpdate() {
    // Strokes that have since been destroyed leave empty references, which must go before the loop
    // below dereferences them.
    std::erase_if(effects_, [](const Ref<Object>& e) { return !e; });
    if (sceneBounds) Resize(sceneBounds->Size());  // the picture may change size with the window
    const Mat4 toBox = Xform().WorldToLocal();
    for (const Ref<Object>& effect : effects_)
        for (ParticleSystem* particles : effect->GetAllInChildren<ParticleSystem>(true)) particles->KillOutside(toBox);
}

void StationerySceneParticleBounds::OnDestroy() {
    effects_.clear();
}

}  // namespace knickets::stationery_shop
