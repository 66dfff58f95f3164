#pragma once
// The brush list, and painting with the chosen brush. While the list is open the stickers stay still
// and one finger on the picture paints a stroke that follows it; each new stroke lies over the ones
// before, and undo takes the last one away whole.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/scene.hpp"
#include "minigames/puzzle/sticker_editor/generic_list_button.hpp"
#include "minigames/puzzle/sticker_editor/sticker_data.hpp"

namespace engine {
class Object;
class RectTransform;
class UiImage;
}  // namespace engine

class ListItemLock;

namespace knickets::stationery_shop {

class EffectListItem : public GenericListButton {
public:
    engine::TemplateBuilder effectPrefab;
    engine::Ref<engine::Object> selectedHighlight;
    engine::Ref<engine::UiImage> effectImage;
    engine::Ref<engine::UiImage> buttonImage;
    engine::SpriteRef selectedBackground;
    engine::Ref<ListItemLock> lockState;

    const std::string& BrushId() const { return brushId_; }
    void SetEffectItem(const BrushesCollection& collection, const BrushDef& brush, bool isUnlocked);
    void SetSelected(bool selected);
    void OnButtonClicked() override;

private:
    std::string brushId_;
};

class EffectListManager : public engine::Component {
public:
    static constexpr const char* PURCHASED_KEY = "StationeryShop_Purchased_{0}_{1}";

    static EffectListManager* Instance();

    engine::Ref<engine::RectTransform> effectParent;
    engine::Ref<engine::Object> buttonsParent;
    engine::TemplateBuilder effectButtonPrefab;

    void FillList();
    void SetCurrentEffect(const std::string& brushId);
    const std::string& CurrentBrush() const { return currentBrush_; }
    engine::Object* CurrentEffect() const { return currentEffect_.Get(); }
    int CurrentEffectCount() const { return currentEffectCount_; }
    void EnableTouches() { touchesDisabled_ = false; }
    void DisableTouches() { touchesDisabled_ = true; }
    bool ButtonsContainScreenPoint(engine::Vec2 point) const;
    /// The template of a brush of the list, none when it has no such brush.
    const engine::TemplateBuilder* EffectOf(const std::string& brushId) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<engine::Ref<EffectListItem>> Buttons() const;
    void StartStroke(engine::Vec2 localPoint);

    static inline engine::Ref<EffectListManager> instance_;
    std::string currentBrush_;
    engine::Ref<engine::Object> currentEffect_;
    int currentEffectCount_ = 0;
    bool touchesDisabled_ = false;
    bool listHasBeenCreated_ = false;
    engine::RoutineHandle fill_;
    bool holdsPickerCount_ = false;
};

/// Particles that leave the picture vanish: a box over the picture that every stroke is checked against.
class StationerySceneParticleBounds : public engine::Component {
public:
    static StationerySceneParticleBounds* Instance();

    float boundsDepth = 50;
    engine::Ref<engine::RectTransform> sceneBounds;

    void Resize(engine::Vec2 dimensions);
    void AddParticleBounds(engine::Object& particleEffect);

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<StationerySceneParticleBounds> instance_;
    std::vector<engine::Ref<engine::Object>> effects_;
};

}  // namespace knickets::stationery_shop
