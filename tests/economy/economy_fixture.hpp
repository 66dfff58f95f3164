#pragma once
// A preference store in a scratch folder and the economy's services on a root of their own, with the
// figure catalogue either shipped or written by the test.
#include <memory>
#include <string>

#include "economy/collection/knicket_manager.hpp"
#include "economy/collection/unlock_manager.hpp"
#include "economy/profile/player_controller.hpp"
#include "economy/profile/player_currency.hpp"
#include "economy/store/store_settings_controller.hpp"
#include "framework/framework_fixture.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "framework/settings/global_settings.hpp"

class EconomyTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        knickets::QFPlayerPrefs::Init();
    }

    /// Puts the profile, currencies and shop records on a fresh root, as the master scene does.
    engine::Object& AddServices() {
        engine::Object& root = Root("Services");
        root.Add<knickets::PlayerController>();
        root.Add<knickets::PlayerCurrency>();
        root.Add<knickets::StoreSettingsController>();
        return root;
    }
    knickets::PlayerController& Profile() { return *knickets::PlayerController::Instance(); }
    knickets::PlayerCurrency& Currency() { return *knickets::PlayerCurrency::Instance(); }
    knickets::StoreSettingsController& Stores() { return *knickets::StoreSettingsController::Instance(); }

    /// The catalogue from text, and draws over it with the built-in rarity tables.
    void UseCatalogue(const std::string& text) {
        figures.LoadKnicketsFromText(text);
        figures.LoadOwnedKnickets();
        figures.LoadGlimmieNamesFromKnicketExclusives();
    }
    void UseShippedCatalogue() { figures.Load(); }

    knickets::GlobalSettings settings;
    knickets::KnicketManager figures;
    knickets::UnlockManager draws{figures, settings};
};
