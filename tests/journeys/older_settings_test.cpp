// The older grown-ups' screens, which no button of the game opens any more: laid over the town and
// opened by their own navigation buttons, by touch. Their switches store what they change, their links
// and the VIP code's purchase ask the grown-ups' question first, and the older question closes itself.
#include <gtest/gtest.h>

#include <algorithm>

#include "driver.hpp"
#include "economy/profile/player_controller.hpp"
#include "economy/store/store_settings_controller.hpp"
#include "engine/device/launcher.hpp"
#include "engine/device/store.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/ads/qf_ad_manager.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/gate/parent_gate_panel.hpp"
#include "framework/legacy/ui_ad_screen.hpp"
#include "framework/legacy/ui_generic_message.hpp"
#include "framework/legacy/ui_parental_gateway.hpp"
#include "framework/legacy/ui_settings_screen.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/settings/constants.hpp"
#include "progression/account/enter_vip_panel.hpp"
#include "scenery/panels/older_settings_screens_builder.hpp"

namespace {

/// The glyph a switch shows: "glyph-tick" when on, "glyph-cross" when off, "lock" when greyed out.
std::string Glyph(const knickets::UI_TouchToggleButton& toggle) {
    // A switch without a picture gives an empty name, so a comparison with a glyph fails in the
    // test instead of following a null sprite.
    const auto& sprite = toggle.TargetGraphic->sprite;
    if (!sprite) return "";
    const std::string& name = sprite->name;
    // Keeps what follows the last slash. Without a slash rfind gives npos, and npos + 1 wraps
    // round to 0, so the whole name is returned.
    return name.substr(name.rfind('/') + 1);
}

/// Taps the grown-ups' right answer on the gate panel that is up.
void PassGate(drive::Driver& driver) {
    driver.Until("Answer0", 5);
    auto gates = engine::FindObjectsOfType<knickets::ParentGatePanel>();
    // ASSERT leaves only this helper, not the test that called it; the caller goes on and fails at
    // its own next check. It also guards the index into gates below.
    ASSERT_EQ(gates.size(), 1u);
    // The panel itself is asked which button is right, so the test need not work out the question.
    // The number completes the button's name, for instance "Answer2".
    driver.Tap("Answer" + std::to_string(gates[0]->CorrectButton()));
    driver.Wait(0.6f);
}

// Each test gets a freshly started game with the older screens laid over the town, and a launcher
// that writes down commands instead of running them. The fault check in TearDown therefore applies
// to every test of this fixture.
class OlderSettings : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Store::SetService(nullptr);
        // Links end in a command given to the launcher. This runner keeps the command and reports
        // success, so no browser opens during the test. It captures this fixture, so it must be
        // taken out again before the fixture is destroyed.
        previous_ = engine::Launcher::Replace([this](const std::vector<std::string>& argv) {
            started_.push_back(argv);
            return true;
        });
        drive::Launch launch;
        launch.skipTutorial = true;
        driver_ = std::make_unique<drive::Driver>(launch);
        // Stored before Start, so that the game already finds the value when it comes up.
        driver_->SetPref("askAttempts", "int", "2");  // no newsletter question over the town
        driver_->Start();
        driver_->Until("Pipwick", 30);
        driver_->Wait(1.5f);  // the store readies itself a second after the start

        // The root goes into whichever scene is active, so it can only be made once the game has
        // started and the town is up.
        engine::Object& root = engine::SceneManager::Active().CreateRoot("OlderScreens");
        root.Add<engine::Canvas>().sortingOrder = 5;  // over the town, under the game's own panels and gate
        root.Add<engine::RectTransform>();
        screens_ = std::make_unique<knickets::scenery::OlderSettingsScreens>(
            knickets::scenery::BuildOlderSettingsScreens(root));
        driver_->Wait(0.2f);
    }
    void TearDown() override {
        EXPECT_EQ(driver_->Faults(), 0);
        driver_->Quit();
        // The old runner returns only after the game has quit, so a command sent while quitting is
        // still caught by the recorder.
        engine::Launcher::Replace(previous_);
    }

    drive::Driver& Driver() { return *driver_; }
    knickets::scenery::OlderSettingsScreens& Screens() { return *screens_; }

    // One entry for each command, the program's name first and its arguments after it. The tests
    // use the number of entries to tell whether a link was opened.
    std::vector<std::vector<std::string>> started_;

private:
    engine::Launcher::Runner previous_;
    // Both are pointers because they can only be made in SetUp. The screens are declared after the
    // driver and so are destroyed before it.
    std::unique_ptr<drive::Driver> driver_;
    std::unique_ptr<knickets::scenery::OlderSettingsScreens> screens_;
};

}  // namespace

TEST_F(OlderSettings, TheSwitchesShowAndStoreTheSoundAndTheVideos) {
    drive::Driver& driver = Driver();
    driver.Tap("OpenOlderSettings");
    driver.Until("OlderMusic", 3);
    knickets::UI_Settings_Screen& settings = Screens().settings;
    EXPECT_EQ(settings.versionText->text, "v " + knickets::Constants::General::CurrentGameVersion());
    EXPECT_EQ(Glyph(*settings._musicToggle), "glyph-tick");
    EXPECT_EQ(Glyph(*settings._sfxToggle), "glyph-tick");
    driver.Wait(0.3f);  // the cards settle their layout
    driver.Shot("/tmp/knickets-older-settings.png");

    driver.Tap("OlderMusic");
    driver.Wait(0.2f);
    EXPECT_FALSE(knickets::QFAudioManager::MusicEnabled().Value()) << "the switch turns the music off";
    EXPECT_TRUE(knickets::QFAudioManager::SoundEffectsEnabled().Value());
    // The live value and the stored one are checked apart: a switch that changed only the running
    // game would pass the first check and fail here. A preference never written reads as empty and
    // fails too.
    EXPECT_EQ(driver.Pref("QF_MusicEnabled").value_or(""), "0") << "and it is stored at once";
    EXPECT_EQ(Glyph(*settings._musicToggle), "glyph-cross");

    // Help leaves the game, so a grown-up answers first.
    driver.Tap("OlderHelpPage");
    driver.Wait(0.3f);
    // The gate is up at this point, and no command may have gone out before it is answered.
    EXPECT_TRUE(started_.empty());
    PassGate(driver);
    // This has to be an ASSERT, since the next line indexes the first recorded command.
    ASSERT_EQ(started_.size(), 1u) << "the right answer opens the help page";
    EXPECT_EQ(started_[0][0], "xdg-open");
    driver.Tap("CloseOlderSettingsScreen");
    driver.Wait(0.4f);
    EXPECT_FALSE(settings.Host().ActiveSelf());

    driver.Tap("OpenOlderAdverts");
    driver.Until("OlderVideos", 3);
    knickets::UI_Ad_Screen& adverts = Screens().adverts;
    ASSERT_TRUE(knickets::QFAdManager::AdProviderAvailable()) << "the desktop has its own video player";
    EXPECT_FALSE(adverts._iosUpgradeMessage->ActiveSelf()) << "so no note that videos cannot play";
    EXPECT_EQ(Glyph(*adverts._adToggle), "glyph-tick");
    driver.Wait(0.3f);
    driver.Shot("/tmp/knickets-older-adverts.png");
    driver.Tap("OlderVideos");
    driver.Wait(0.2f);
    EXPECT_FALSE(knickets::QFAdManager::AdsEnabled());
    EXPECT_EQ(driver.Pref("QF_AdsEnabled").value_or(""), "0");
    // The setting is changed behind the open screen's back, after the switch was turned off by
    // touch. Closing and opening must then read the setting again; a switch that kept its own last
    // state would still show the cross.
    knickets::QFAdManager::SetAdsEnabled(true);  // as another screen might
    driver.Tap("CloseOlderAdvertsScreen");
    driver.Wait(0.4f);
    driver.Tap("OpenOlderAdverts");
    driver.Until("OlderVideos", 3);
    EXPECT_EQ(Glyph(*adverts._adToggle), "glyph-tick") << "showing the screen again shows the switch as it is";
    driver.Tap("OlderPrivacy");
    driver.Wait(0.3f);
    // The count is still the one left by the help page. It may rise to two only after the gate has
    // been passed.
    EXPECT_EQ(started_.size(), 1u) << "the privacy page waits for a grown-up too";
    PassGate(driver);
    EXPECT_EQ(started_.size(), 2u);
}

TEST_F(OlderSettings, TheOlderQuestionShakesAtAWrongAnswerAndClosesAtTheRightOne) {
    drive::Driver& driver = Driver();
    driver.Tap("OpenOlderGateway");
    driver.Until("OlderAnswer0", 3);
    knickets::UI_Parental_Gateway& gateway = Screens().gateway;
    ASSERT_FALSE(gateway.questionText->richText->text.empty());
    EXPECT_TRUE(gateway.titleText->Host().ActiveSelf()) << "a title is given, so the card is the tall one";
    EXPECT_FALSE(gateway.messageText->Host().ActiveSelf());
    EXPECT_FLOAT_EQ(gateway.panelAnim->Host().Get<engine::RectTransform>()->sizeDelta.y,
                    knickets::UI_Parental_Gateway::TALL_HEIGHT);
    driver.Wait(0.5f);
    driver.Shot("/tmp/knickets-older-gateway.png");

    const int right = gateway.correctButton;
    // Picks a neighbour of the right button and stays within the four answers: if 3 is right, (3 +
    // 1) % 4 taps answer 0.
    driver.Tap("OlderAnswer" + std::to_string((right + 1) % 4));
    driver.Wait(0.6f);
    EXPECT_TRUE(gateway.Host().ActiveSelf()) << "a wrong answer asks again";
    EXPECT_TRUE(gateway.titleText->Host().ActiveSelf()) << "with the same title";
    // The number is read afresh, because after a wrong answer the question is asked again and the
    // copy taken earlier may no longer point to the right button.
    driver.Tap("OlderAnswer" + std::to_string(gateway.correctButton));
    driver.Wait(0.8f);
    EXPECT_FALSE(gateway.Host().ActiveSelf()) << "the right answer closes it";

    driver.Tap("OpenOlderGateway");
    driver.Until("OlderGatewayBack", 3);
    driver.Tap("OlderGatewayBack");
    driver.Wait(0.8f);
    EXPECT_FALSE(gateway.Host().ActiveSelf()) << "and so does its back button";
}

TEST_F(OlderSettings, TheHelpButtonsVipCodeIsBoughtThroughTheGateAndOpensTheCodeEntry) {
    drive::Driver& driver = Driver();
    driver.Tap("OlderHelp");
    driver.Until("BuyVIP", 3);
    knickets::UI_Generic_Message& message = Screens().message;
    EXPECT_EQ(message.pages.size(), 2u);
    EXPECT_FALSE(message.buyVIPText->text.empty());
    EXPECT_NE(message.buyVIPText->text, "Unavailable") << "the store names a price";
    driver.Wait(0.3f);
    driver.Shot("/tmp/knickets-older-help.png");

    driver.Tap("BuyVIP");
    driver.Until("Answer0", 5);
    // The gate is looked up here so that its title can be read while it is still up; PassGate
    // finds it again for itself and answers it.
    auto gates = engine::FindObjectsOfType<knickets::ParentGatePanel>();
    ASSERT_EQ(gates.size(), 1u);
    EXPECT_EQ(gates[0]->titleLabel->text, "A VIP box") << "the gate names what is bought";
    PassGate(driver);
    // The right answer does not complete the purchase yet: a second step with its own "Buy" button
    // follows, and the code panel is expected only after that.
    driver.Until("Buy", 5);
    driver.Tap("Buy");
    driver.Wait(1);
    auto* panels = knickets::PanelManager::Instance();
    auto* vip = panels->GetPanel<knickets::EnterVIPanel>();
    ASSERT_NE(vip, nullptr);
    EXPECT_TRUE(vip->isBeingPresented) << "the bought code is asked for at once";
    EXPECT_TRUE(vip->VipIAPPurchased) << "in the state that follows a purchase";
    driver.Shot("/tmp/knickets-older-help-bought.png");
}

TEST_F(OlderSettings, EachShopsHelpSellsItsShopThroughTheGateAndThenGoesAway) {
    drive::Driver& driver = Driver();
    knickets::UI_Generic_Message& message = Screens().message;
    // One row for each shop: the button that opens its help, the buy button in that help, the
    // product id looked for in the stored purchases, the title the gate must show, and the scene
    // that must be unlocked.
    const struct {
        const char* help;
        const char* buy;
        const char* product;
        const char* gateTitle;
        knickets::Scenes game;
    } shops[] = {
        {"OlderFashionHelp", "BuyFashion", "mystery_store", "The Fashion Boutique", knickets::Scenes::FashionBoutique},
        {"OlderItemHuntHelp", "BuyItemHunt", "party_store", "Item Hunt", knickets::Scenes::ItemHunt}};
    // Both rounds run in one game and use the same message object, so the second shop opens a
    // message that has already been shown, with the first shop already owned.
    for (const auto& shop : shops) {
        driver.Tap(shop.help);
        driver.Until(shop.buy, 3);
        EXPECT_EQ(message.pages.size(), 2u) << shop.help;
        EXPECT_FALSE(message.buyVIPButton->ActiveSelf()) << "only the shop's own buy button shows";
        // The cancel button may be absent altogether or just switched off; either will do.
        EXPECT_FALSE(message.cancelButton && message.cancelButton->ActiveSelf());
        // The product is a plain char pointer, so one side is made a std::string to compare the
        // letters and not the addresses.
        engine::Text& price =
            *(shop.product == std::string("mystery_store") ? message.buyFashionText : message.buyItemHuntText);
        EXPECT_FALSE(price.text.empty());
        EXPECT_NE(price.text, "Unavailable") << "the store names a price";
        driver.Wait(0.3f);
        driver.Shot(std::string("/tmp/knickets-older-") + shop.buy + ".png");

        driver.Tap(shop.buy);
        driver.Until("Answer0", 5);
        auto gates = engine::FindObjectsOfType<knickets::ParentGatePanel>();
        ASSERT_EQ(gates.size(), 1u);
        EXPECT_EQ(gates[0]->titleLabel->text, shop.gateTitle) << "the gate names what is bought";
        PassGate(driver);
        driver.Until("Buy", 5);
        driver.Tap("Buy");
        driver.Wait(1);
        // The preference is searched for the product id as part of its text, since it may hold
        // other purchases as well: in the second round the first shop has already been bought.
        EXPECT_NE(driver.Pref("QF_PurchaseItems").value_or("").find(shop.product), std::string::npos);
        EXPECT_TRUE(knickets::StoreSettingsController::Instance()->IsStoreUnlocked(shop.game)) << "the shop opens";
        const knickets::PlayerController& profile = *knickets::PlayerController::Instance();
        // The store's lock and the profile's mark are separate records, and each shop has its own
        // mark, so the row's scene decides which one is read.
        EXPECT_TRUE(shop.game == knickets::Scenes::FashionBoutique ? profile.GameUnlockFasionBoutique()
                                                                   : profile.GameUnlockItemHunt())
            << "and the town marks it bought in the profile";
        EXPECT_FALSE(message.Host().ActiveSelf()) << "the bought shop's message goes away";

        // The same purchase is tried again now that the shop is owned. It must end in a dialog
        // with a tick, with neither a gate nor a second sale.
        driver.Tap(shop.help);
        driver.Until(shop.buy, 3);
        driver.Tap(shop.buy);
        driver.Until("Tick", 5);
        driver.Wait(0.5f);  // the dialog pops in
        // One look is kept for both checks, so the text and the missing gate are judged at the
        // same moment.
        const drive::Look owned = driver.LookNow();
        EXPECT_TRUE(std::ranges::find(owned.texts, "You already have this!") != owned.texts.end());
        EXPECT_TRUE(std::ranges::none_of(owned.targets, [](const drive::Target& t) { return t.name == "Answer0"; }))
            << "no gate for what is owned";
        // The dialog and then the message are dismissed, so that the next round starts by tapping
        // its help button over a clear town.
        driver.Tap("Tick");
        driver.Wait(0.6f);
        driver.Tap("Ok");
        driver.Wait(0.6f);
    }
}
