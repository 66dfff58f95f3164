#pragma once
// The quests page of the quest screen: the three quest cards, one per slot. The two daily cards step
// aside while the tutorial walks the player through its own quest.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "framework/panels/tab_sub_panel.hpp"
#include "progression/quests/objective_type.hpp"

namespace knickets {

class QuestCell;

class QuestSubPanel : public TabSubPanel {
public:
    static constexpr int CELL_COUNT = 3;

    // Set when the page is built.
    /// A giver's portrait. Loaded when a card asks, so that the screen kept loaded holds only those it shows.
    std::function<engine::SpriteRef(ObjectiveCharacter)> questGiverPortrait;
    /// Builds another card like the first under the same parent.
    std::function<QuestCell&(engine::Object& parent)> makeCell;

    std::array<engine::Ref<QuestCell>, CELL_COUNT> questCells;
    std::array<engine::Ref<QuestCell>, CELL_COUNT - 1> hiddenQuestCells;  // the daily ones
    bool showing = false;

    /// The first card found becomes slot 0's; copies of it take slots 1 and 2.
    void Initialize() override;
    void OnShow() override;
    void Refresh();
    /// The giver's portrait; null, with an error, when the page was built without them.
    engine::SpriteRef GetQuestGiverSprite(ObjectiveCharacter giver) const;
    /// The quest screen's page, for the portraits of quests shown elsewhere; null without the screen.
    static const QuestSubPanel* Find();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace knickets
