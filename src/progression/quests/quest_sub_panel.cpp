/*
 * Binds the three quest cards of the page to the slots of QuestController. Initialize finds the
 * first card and has the others built beside it, then Refresh gives card i the quest in slot i.
 * OnShow and OnEnable both lead to Refresh; they share the showing flag, so an OnEnable that
 * follows OnShow does not bind the cards twice, and OnDisable clears it for the next time.
 */
#include "progression/quests/quest_sub_panel.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/object.hpp"
#include "framework/core/enum_names.hpp"
#include "framework/panels/panel_manager.hpp"
#include "progression/quests/quest_cell.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/quests/quest_panel.hpp"
#include "progression/quests/quest_slot.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

void QuestSubPanel::Initialize() {
    if (initialized) return;
    TabSubPanel::Initialize();
    QuestCell* first = Host().GetInChildren<QuestCell>(true);
    if (!first) {
        engine::Log::Error("The quests page has no card");
        return;
    }
    questCells[0] = first;
    engine::Object* parent = first->Host().Parent();
    // Without makeCell or a parent the page goes on with one card, because Refresh skips empty
    // references. Copies 1 and 2 land at 0 and 1 of hiddenQuestCells, so the first card is never
    // among those hidden.
    for (int i = 1; i < CELL_COUNT; ++i) {
        if (!makeCell || !parent) break;
        QuestCell& copy = makeCell(*parent);
        questCells[i] = copy;
        hiddenQuestCells[i - 1] = copy;
    }
}

void QuestSubPanel::OnShow() {
    if (QuestController* quests = QuestController::Instance()) quests->QuestPanelShown();
    if (TutorialManager::Active())
        TutorialManager::Instance()->TriggerTutorialStateUpdate(TutorialStateTriggers::OnQuestPanelOpened);
    Refresh();
    showing = true;
}

void QuestSubPanel::Refresh() {
    QuestController* quests = QuestController::Instance();
    if (!quests) return;
    for (int i = 0; i < CELL_COUNT; ++i)
        if (QuestCell* cell = questCells[i].Get())
            if (QuestSlot* slot = quests->GetQuestSlot(i)) {
                // Set before the cell's Initialize, so that the card already knows its page when
                // it receives its slot.
                cell->questSubPanel = *this;
                cell->Initialize(*slot);
            }
    const TutorialManager* tutorial = TutorialManager::Instance();
    const bool tutorialQuest = tutorial && tutorial->GetCurrentTutorialQuestData();
    // Runs on each refresh and sets both states, so the daily cards come back once the tutorial
    // quest is gone.
    for (const engine::Ref<QuestCell>& cell : hiddenQuestCells)
        if (QuestCell* c = cell.Get()) c->Host().SetActive(!tutorialQuest);
}

engine::SpriteRef QuestSubPanel::GetQuestGiverSprite(ObjectiveCharacter giver) const {
    if (questGiverPortrait) return questGiverPortrait(giver);
    engine::Log::Error("No portrait for the quest giver " + EnumText(giver));
    return nullptr;
}

const QuestSubPanel* QuestSubPanel::Find() {
    const PanelManager* panels = PanelManager::Instance();
    const QuestPanel* panel = panels ? panels->GetPanel<QuestPanel>() : nullptr;
    // Before the quest screen's first showing its pages are not yet listed.
    return panel ? panel->Host().GetInChildren<QuestSubPanel>(true) : nullptr;
}

void QuestSubPanel::OnEnable() {
    if (!showing) Refresh();
    showing = true;
}

void QuestSubPanel::OnDisable() {
    showing = false;
}

}  // namespace knickets
