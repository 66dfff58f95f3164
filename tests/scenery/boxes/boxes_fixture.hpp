/*
 * Builds a working economy for a test and gives short ways to drive it. SetUp opens the store,
 * adds the services, then builds the panels over them, and TearDown takes this down again. In
 * between, tests advance time with RunSeconds, reach panels through the manager and act through
 * real screen taps. Balances and copies are read back from the same services the panels use.
 */
#pragma once
// The economy's persistent panels built as the master scene builds them, over a scratch preference store,
// with the profile, the currencies and the shipped figure catalogue behind them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "economy/blind_box/blind_box_open_panel.hpp"
#include "economy/blind_box/blind_box_panel.hpp"
#include "economy/collection/knicket_details_panel.hpp"
#include "economy/collection/knicket_manager.hpp"
#include "economy/gifts/gift_open_panel.hpp"
#include "economy/profile/player_controller.hpp"
#include "economy/profile/player_currency.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/render/sprites.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/dialog_panel.hpp"
#include "framework/panels/panel_fixture.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "framework/services/master_controller.hpp"
#include "scenery/places/master_parts.hpp"

class BoxesTest : public PanelTest {
protected:
    // The base class comes first because the canvas used below is ready only after it. A failed
    // ASSERT here leaves SetUp early, and the test body is then not run.
    void SetUp() override {
        PanelTest::SetUp();
        // mkdtemp writes the chosen name over the X's, so this must be a writable array, not a
        // pointer to a literal.
        char pattern[] = "/tmp/knickets-boxes-XXXXXX";
        folder = mkdtemp(pattern);
        ASSERT_TRUE(engine::Preferences::Open(folder));
        knickets::QFPlayerPrefs::Init();
        engine::Tweens::Install();
        ASSERT_TRUE(knickets::Localization::Load());
        canvas->referenceResolution = {1280, 720};
        engine::Object& services = Root("Services");
        services.Add<knickets::MasterController>();
        services.Add<knickets::PlayerController>();
        services.Add<knickets::PlayerCurrency>();
        Box(canvas->Host(), "DialogPanel", {0, 0}, {600, 400}).Host().Add<knickets::DialogPanel>();
        knickets::scenery::BuildEconomyPanels(canvas->Host());
        Reload();
        RunFrames(2);
    }
    // Tweens end while the objects they move still exist, and the store is closed before its
    // folder is deleted.
    void TearDown() override {
        engine::Tweens::KillAll();
        PanelTest::TearDown();
        engine::Preferences::Close();
        std::filesystem::remove_all(folder);
    }

    // Rounds down and adds one, so at least one frame runs: 0.12 s at a 0.05 s step gives 2 + 1 =
    // 3 frames. The unscaled step keeps the count right while the game clock is stopped.
    static void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / engine::Time::UnscaledDelta()) + 1); }
    knickets::BlindBoxPanel& Meter() { return *manager->GetPanel<knickets::BlindBoxPanel>(); }
    knickets::BlindBoxOpenPanel& Opening() { return *manager->GetPanel<knickets::BlindBoxOpenPanel>(); }
    knickets::KnicketDetailsPanel& Details() { return *manager->GetPanel<knickets::KnicketDetailsPanel>(); }
    knickets::GiftOpenPanel& Gift() { return *manager->GetPanel<knickets::GiftOpenPanel>(); }
    knickets::PlayerController& Profile() { return *knickets::PlayerController::Instance(); }
    knickets::KnicketManager& Figures() { return knickets::MasterController::Instance()->GetKnicketManager(); }
    // Counts duplicates too: figures unlocked 2, 0 and 1 times give 3.
    int CopiesOwned() {
        int copies = 0;
        for (const auto& k : Figures().GetKnickets()) copies += Figures().GetUnlockCountForKnicket(k);
        return copies;
    }

    /// The screen point of an object's middle, for a tap.
    static engine::Vec2 CentreOf(const engine::Object& o) {
        engine::Vec3 corners[4];
        o.Get<engine::RectTransform>()->WorldCorners(corners);
        // Corners 0 and 2 are opposite each other, so (100, 50) and (300, 150) give (200, 100).
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    void TapObject(const engine::Object& o) { Tap(CentreOf(o)); }
    /// Taps the details' tick once the reveal lets it close, and lets the next figure arrive.
    void CloseDetails() {
        RunSeconds(knickets::BlindBoxOpenPanel::TAP_LOCK_SECONDS + 0.1f);
        TapObject(*Details().Host().Find("Card/Row/Close"));
        RunSeconds(1.2f);
    }

    std::string folder;
};
