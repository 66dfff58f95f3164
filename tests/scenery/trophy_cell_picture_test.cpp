// Writes trophy_cells.png: a trophy on its way to bronze, one with silver to claim, and a mystery, for a
// person to look at; and checks what each offers.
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
#include "progression/trophies/trophy_cell.hpp"
#include "progression/trophies/trophy_slot.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/panels/trophy_cell_builder.hpp"

using namespace engine;
using namespace knickets;

namespace {

// Draws three trophy cells in one column, each in a different state, and checks which parts each
// shows. Trophy data is made by Tiers, handed on by Refs as pointers, wrapped in a TrophySlot that
// is given its progress, and at last shown by a cell built on the canvas. Progress is set before
// the cells are initialised, so they start from the finished state.
class TrophyCellPicture : public PanelPictureTest {
protected:
    TrophyCellPicture() : PanelPictureTest("Knickets trophies", true) {}

    static std::array<TrophiesData, 4> Tiers(const std::string& id, ObjectiveType type, Scenes scene, bool mystery) {
        std::array<TrophiesData, 4> tiers;
        // What each tier asks, from the lowest up. The progress values in the test are chosen
        // against these: 3 falls short of the first, 5 meets it, and 20 lies between the second
        // and third.
        const int needs[] = {5, 15, 40, 100};
        for (int i = 0; i < 4; ++i)
            tiers[i] = TrophiesData{id,
                                    "",
                                    type,
                                    scene,
                                    static_cast<TrophyTierType>(i),
                                    ObjectiveResetType::Ongoing,
                                    ObjectiveCardinality::Plural,
                                    needs[i],
                                    mystery};
        return tiers;
    }
    // The pointers lead into the caller's array, so that array must outlive whatever uses them.
    // This is why the test keeps candy, pies and shops as named locals; a temporary would leave
    // them dangling.
    static std::array<const TrophiesData*, 4> Refs(const std::array<TrophiesData, 4>& tiers) {
        return {&tiers[0], &tiers[1], &tiers[2], &tiers[3]};
    }
};

TEST_F(TrophyCellPicture, EachTrophyShowsItsCupItsCountAndWhatItOffers) {
    const auto candy = Tiers("CandyShop", ObjectiveType::Common_PlayGame, Scenes::CandyShop, false);
    const auto pies = Tiers("Cookaroo", ObjectiveType::Cookaroo_GreenHit, Scenes::Cookaroo, false);
    const auto shops = Tiers("ShopsUnlocked", ObjectiveType::Common_TotalShopsUnlocked, Scenes::None, true);
    TrophySlot onItsWay(Refs(candy));
    onItsWay.SetRawProgress(3);
    TrophySlot toClaim(Refs(pies));
    // Exactly the first tier's need, so that tier can be claimed. After the claim, 20 passes the
    // second tier's 15 but not the third's 40, which leaves one tier waiting.
    toClaim.SetRawProgress(5);
    toClaim.ClaimSlot();  // bronze is won; silver is next
    toClaim.SetRawProgress(20);
    TrophySlot mystery(Refs(shops));

    std::vector<TrophyCell*> cells;
    for (TrophySlot* slot : {&onItsWay, &toClaim, &mystery}) {
        TrophyCell& cell = scenery::BuildTrophyCell(*canvas);
        // cells.size() is read before this cell is added, so the three land at y 200, 0 and -200.
        cell.Host().Get<RectTransform>()->anchoredPosition = {0, 200.0f - 200.0f * static_cast<float>(cells.size())};
        cell.Initialize(*slot);
        cells.push_back(&cell);
    }
    for (int i = 0; i < 60; ++i) Engine::RunFrame(false);
    const Image frame = Draw();
    ASSERT_TRUE(frame.SavePng("trophy_cells.png"));

    EXPECT_TRUE(cells[0]->informationButton->ActiveSelf());
    EXPECT_FALSE(cells[0]->completeButton->ActiveSelf());
    EXPECT_TRUE(cells[1]->completeButton->ActiveSelf());
    // Index 0 is the first tier: the cup shown is the one already claimed, not the one on offer.
    EXPECT_TRUE(cells[1]->trophyImages[0]->ActiveSelf()) << "the bronze cup, the last one won";
    EXPECT_TRUE(cells[2]->silhouetteObject->ActiveSelf());
    EXPECT_EQ(cells[2]->descriptionText->text, "<size=30>???");
    EXPECT_TRUE(Localization::AbsentTerms().empty());
}

}  // namespace
