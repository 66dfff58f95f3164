#pragma once
// A quest shown in the world: a giver in a street or a marker on the town map. It shows the giver's
// portrait and whether the quest is under way or done, and opens the quest pop-up when tapped.
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "framework/core/scenes.hpp"

namespace engine {
class SpriteRenderer;
}

namespace knickets {

class QuestSlot;

class QuestHolder : public engine::Component {
public:
    // Set when the holder is built.
    Scenes scene = Scenes::None;
    engine::SpriteRef questSprite;  // the portrait last shown
    engine::Ref<engine::Object> questUpdateIcon;
    engine::Ref<engine::Object> questCompleteIcon;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;  // draws the portrait, when there is one
    engine::Ref<engine::Object> look;                    // what hides while there is nothing to show

    Scenes Scene() const { return scene; }
    void SetScene(Scenes value) { scene = value; }
    QuestSlot* GetQuestSlot() const { return slot_; }
    /// False while the tutorial runs: its markers show but do not open.
    bool Interactable() const { return interactable_; }

    virtual void Initialise();
    virtual void Initialise(engine::Object& target);
    virtual void Initialise(QuestSlot* questSlot);
    virtual void Initialise(engine::Object& target, QuestSlot* questSlot, engine::Object* knicket);
    /// The tap.
    virtual void OpenQuestPopupPanel() {}
    /// The pop-up has paid this quest.
    virtual void CompleteQuest();
    /// Puts the look away until the next reload shows it again.
    void Hide() { ShowLook(false); }

    void Start() override;
    void OnDestroy() override;

    /// The giver's portrait, from the quest screen's set.
    static engine::SpriteRef PortraitOf(const QuestSlot& slot);

protected:
    void ApplyTutorialRule();
    void ShowLook(bool shown);
    /// The portrait and the under-way or done icon of the slot.
    void DrawSlot(bool completeNeedsUnclaimed);
    /// Whether a tap may open the pop-up now.
    bool MayOpen() const;

    QuestSlot* slot_ = nullptr;
    bool interactable_ = true;
};

}  // namespace knickets
