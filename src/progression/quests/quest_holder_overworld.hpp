#pragma once
// A quest marker over a street on the town map: the giver's portrait on a sign. Tapped, the town's
// camera comes to it and the quest pop-up opens.
#include "engine/core/math.hpp"
#include "progression/quests/quest_holder.hpp"

namespace knickets {

class QuestHolderOverworld : public QuestHolder {
public:
    /// The camera stops this far nearer the viewer than the marker, on the depth axis.
    static constexpr float PAN_DEPTH_OFFSET = 4;

    using QuestHolder::Initialise;
    void Initialise() override;
    void Initialise(QuestSlot* questSlot) override;
    void OpenQuestPopupPanel() override;
    /// The town's street marker hands out the slots; a marker does not listen for them itself.
    void Start() override {}
};

}  // namespace knickets
