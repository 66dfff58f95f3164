// Writes reveal_bag.png, reveal_burst.png and reveal_figure.png: a blind box opening as a child sees it,
// for a person to look at; and checks that the figure won is really on screen, in its own colours.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "../panel_picture_fixture.hpp"
#include "economy/blind_box/blind_box_open_panel.hpp"
#include "economy/blind_box/blind_box_panel.hpp"
#include "economy/collection/knicket_details_panel.hpp"
#include "economy/collection/knicket_manager.hpp"
#include "economy/gifts/gift_open_panel.hpp"
#include "economy/profile/player_controller.hpp"
#include "economy/profile/player_currency.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/render/camera.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "framework/services/master_controller.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/places/master_parts.hpp"

using namespace engine;
using namespace knickets;

namespace {

// Brings the economy panels up on the base's canvas. The tests reach a panel through the manager,
// act on it as a finger would, and let frames pass with Run before they draw or read anything.
class RevealPicture : public PanelPictureTest {
protected:
    // The true asks the base for a save in a temporary folder, so coins and figures from an
    // earlier run can't sway a test.
    RevealPicture() : PanelPictureTest("Knickets reveal", true) {}

    // The base goes first because it makes the canvas. The panels are built before
    // ReloadAllPanels, so they already hang under the canvas when the manager looks for them.
    void SetUp() override {
        PanelPictureTest::SetUp();
        Object& services = Root("Services");
        services.Add<MasterController>();
        services.Add<PlayerController>();
        services.Add<PlayerCurrency>();
        manager = &canvas->Add<PanelManager>();
        scenery::BuildEconomyPanels(*canvas);
        manager->ReloadAllPanels();
    }
    // Tweens still running are dropped first, before the base closes the window and the save
    // beneath them.
    void TearDown() override {
        Tweens::KillAll();
        PanelPictureTest::TearDown();
    }
    // Counts a second as 60 frames and cuts off any fraction, so 0.25 runs 15 frames.
    static void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Engine::RunFrame(false);
    }

    PanelManager* manager = nullptr;
};

TEST_F(RevealPicture, TheBagBurstsAndTheFigurePopsOutInItsColours) {
    KnicketManager& figures = MasterController::Instance()->GetKnicketManager();
    const Knicket* won = figures.GetKnicketForId("1-003");
    ASSERT_NE(won, nullptr);
    auto* opening = manager->GetPanel<BlindBoxOpenPanel>();
    opening->OpenBlindBags({*won}, KnicketUnlockSources::BlindBoxEarned, nullptr);
    Run(1.2f);
    ASSERT_TRUE(Draw().SavePng("reveal_bag.png"));

    opening->TapBlindBox();
    // Short on purpose: the burst has to be caught while it is still going on.
    Run(0.25f);
    ASSERT_TRUE(Draw().SavePng("reveal_burst.png"));

    Run(1.5f);
    auto* details = manager->GetPanel<KnicketDetailsPanel>();
    ASSERT_TRUE(details->Host().ActiveInHierarchy());
    const Image frame = Draw();
    ASSERT_TRUE(frame.SavePng("reveal_figure.png"));
    Vec3 corners[4];
    details->knicketImage->Host().Get<RectTransform>()->WorldCorners(corners);
    // Corners 0 and 2 lie opposite each other, so their mean is the picture's middle: x of 600 and
    // 680 gives column 640.
    const int x = static_cast<int>((corners[0].x + corners[2].x) / 2);
    const int y = static_cast<int>((corners[0].y + corners[2].y) / 2);
    const Color middle = Pixel(frame, x, y);
    // The test doesn't know the figure's colours, so it rules out the two that would show through
    // if no picture were drawn: the paper and the sky.
    EXPECT_FALSE(Near(middle, kit::Paper(), 0.06f) || Near(middle, kit::SkyBlue(), 0.06f))
        << "the figure's own picture at the middle of the close-up";
    EXPECT_EQ(details->nameText->text, won->Name);
    EXPECT_TRUE(Localization::AbsentTerms().empty());
}

TEST_F(RevealPicture, EveryFigureOfABoxShowsItsOwnPicture) {
    // Closing one close-up shows the next at once, while the first one's hide is still finishing.
    KnicketManager& figures = MasterController::Instance()->GetKnicketManager();
    const Knicket* first = figures.GetKnicketForId("1-003");
    const Knicket* second = figures.GetKnicketForId("1-004");
    ASSERT_TRUE(first && second);
    auto* opening = manager->GetPanel<BlindBoxOpenPanel>();
    opening->OpenBlindBags({*first, *second}, KnicketUnlockSources::BlindBoxEarned, nullptr);
    Run(1.2f);
    opening->TapBlindBox();
    auto* details = manager->GetPanel<KnicketDetailsPanel>();
    // Each pass waits first: the first time for the bag to burst, the second for the close-up that
    // follows Close.
    for (const Knicket* won : {first, second}) {
        Run(2.5f);
        ASSERT_TRUE(details->Host().ActiveInHierarchy());
        EXPECT_EQ(details->nameText->text, won->Name);
        // The right name alone proves little, as a late hide could still blank the picture under
        // it.
        EXPECT_NE(details->knicketImage->ShownSprite(), details->transparentImage) << won->Name;
        // Without this the second pass would still find the first figure's name.
        details->Close();
    }
}

}  // namespace

namespace {

// The meter starts from 40 and the animation is given 30 more, hence the 70 read at the end.
TEST_F(RevealPicture, APresentOpensOntoItsCountedCoinsAndTheMeterFills) {
    PlayerController::Instance()->SetTotalCoins(40);
    auto* meter = manager->GetPanel<BlindBoxPanel>();
    meter->Show();
    auto* gift = manager->GetPanel<GiftOpenPanel>();
    gift->ShowGift(nullptr, GiftType::GemAndKeys, 5, 25, 0, false);
    Run(1);
    ASSERT_TRUE(Draw().SavePng("gift_closed.png"));
    gift->TapPanel();
    Run(4);
    ASSERT_TRUE(Draw().SavePng("gift_open.png"));
    EXPECT_EQ(gift->giftCoinText[0]->text, "5");
    EXPECT_EQ(gift->giftCoinText[1]->text, "25");
    gift->TapPanel();
    Run(2);
    meter->ShowEndOfRoundCoinAnimation(30, nullptr, nullptr);
    // Stops while coins are still on their way; the two seconds after it let the count settle
    // before its text is read.
    Run(0.9f);
    ASSERT_TRUE(Draw().SavePng("meter_coins.png"));
    Run(2);
    ASSERT_TRUE(Draw().SavePng("meter_full.png"));
    EXPECT_EQ(meter->blindBoxCoinText->text, "70/100");
}

}  // namespace
