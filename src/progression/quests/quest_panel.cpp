#include "progression/quests/quest_panel.hpp"

#include "progression/quests/quest_sub_panel.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

void QuestPanel::Close() {
    TabPanel::Close();
    if (TutorialManager* tutorial = TutorialManager::Instance())
        tutorial->TriggerTutorialStateUpdate(TutorialStateTriggers::OnQuestPanelClosed);
}

void QuestPanel::OnShow() {
    // A page left showing from the last visit is not switched to again, so the quests page is told here.
    QuestSubPanel* quests = GetPanel<QuestSubPanel>();
    const bool alreadyShowing = quests && quests->Host().ActiveSelf() && lastSubPanel.Get() == quests;
    TabPanel::OnShow();
    if (alreadyShowing) quests->OnShow();
}

}  // namespace knickets
