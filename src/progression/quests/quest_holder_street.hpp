#pragma once
// A quest giver in a street: a bubble with the giver's portrait that floats over a walking figure.
// Tapped, the camera comes to it and the quest pop-up opens, while the figure stands still.
#include "engine/core/math.hpp"
#include "progression/quests/objective_type.hpp"
#include "progression/quests/quest_holder.hpp"

namespace knickets {

class QuestHolderStreet : public QuestHolder {
public:
    static constexpr engine::Vec3 DEFAULT_FOLLOW_OFFSET{0, 3, 0};

    engine::Ref<engine::Object> followTarget;  // the giver figure
    engine::Vec3 followOffset = DEFAULT_FOLLOW_OFFSET;
    engine::Ref<engine::Object> knicket;  // the walking figure beside it
    ObjectiveCharacter character = ObjectiveCharacter::Sucrette;

    using QuestHolder::Initialise;
    void Initialise(engine::Object& target, QuestSlot* questSlot, engine::Object* figure) override;
    void Reload();
    void OpenQuestPopupPanel() override;
    void CompleteQuest() override;

    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void OnClosePanel();
    void LetWalk(bool walk);
    bool popupOpen_ = false;
};

}  // namespace knickets
