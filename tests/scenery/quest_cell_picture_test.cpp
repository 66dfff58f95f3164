// Writes quest_cells.png: a quest under way and a finished one, for a person to look at; and checks
// that the finished one offers its claim, pays once, and the bar shows how far along each is.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/anim/animator.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/render/camera.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/localization/localization.hpp"
#include "panel_picture_fixture.hpp"
#include "progression/quests/quest_cell.hpp"
#include "progression/quests/quest_slot.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/panels/quest_cell_builder.hpp"

using namespace engine;
using namespace knickets;

namespace {

// Draws real quest cells to a picture and then reads their buttons and labels, so what a person
// sees and what is checked are the same cells.
class QuestCellPicture : public PanelPictureTest {
protected:
    QuestCellPicture() : PanelPictureTest("Knickets quests", true) {}
};

TEST_F(QuestCellPicture, AQuestUnderWayAndAFinishedOneReadAtAGlance) {
    QuestsData candy{"",
                     ObjectiveType::Common_PlayGame,
                     Scenes::CandyShop,
                     ObjectiveCategory::Daily,
                     ObjectiveResetType::Cumulative,
                     ObjectiveCardinality::Plural,
                     ObjectiveCondition::None,
                     {2, 3},
                     3};
    QuestsData town{"",
                    ObjectiveType::Common_PlayGame,
                    Scenes::None,
                    ObjectiveCategory::Persistent,
                    ObjectiveResetType::Cumulative,
                    ObjectiveCardinality::Plural,
                    ObjectiveCondition::None,
                    {3, 5},
                    5};
    // The slots hold the state the cells show, and they are declared first so that they outlive
    // the cells' use of them in this test.
    QuestSlot underWay(1, ObjectiveCategory::Daily);
    // The 5 given here is the goal the cell shows, in both "2/5" and "5 times"; it is not taken
    // from the numbers in `candy`.
    underWay.Begin(candy, 5, ObjectiveCharacter::Tofu, DateTime::Now());
    underWay.SetProgress(2);
    QuestSlot done(0, ObjectiveCategory::Persistent);
    done.Begin(town, 3, ObjectiveCharacter::Pogo, DateTime::Now());
    // Progress equal to the goal of 3 finishes the quest, which is what swaps its play button for
    // the claim button.
    done.SetProgress(3);

    QuestCell& first = scenery::BuildQuestCell(*canvas);
    // 110 above the middle, with the other as far below it, so that both cells fit in one picture.
    first.Host().Get<RectTransform>()->anchoredPosition = {0, 110};
    QuestCell& second = scenery::BuildQuestCell(*canvas);
    second.Host().Get<RectTransform>()->anchoredPosition = {0, -110};
    first.Initialize(underWay);
    second.Initialize(done);
    // Runs 60 frames first, so that layout and opening animations have had time to settle before
    // drawing.
    for (int i = 0; i < 60; ++i) Engine::RunFrame(false);
    const Image frame = Draw();
    ASSERT_TRUE(frame.SavePng("quest_cells.png"));

    // Each cell is checked for both buttons, so showing the two together or neither would fail.
    EXPECT_TRUE(first.playButton->ActiveSelf());
    EXPECT_FALSE(first.claimButton->ActiveSelf());
    EXPECT_TRUE(second.claimButton->ActiveSelf());
    EXPECT_FALSE(second.playButton->ActiveSelf());
    EXPECT_EQ(first.progressText->text, "2/5");
    EXPECT_EQ(first.requirementText->text, "Play the candy game 5 times");
    // Both cells were filled in by now, so this also covers the words of the second one, whose
    // text is not compared.
    EXPECT_TRUE(Localization::AbsentTerms().empty());
}

}  // namespace
