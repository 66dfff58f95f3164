// Naming the book by touch: an ordinary name is kept in capitals, a name holding a blocked word (or a
// digit spelling of one, or one inside a longer word) is refused and the book keeps its plain title.
// The blocked words come from the baked list, so none is written here.
#include <cctype>

#include "account_fixture.hpp"
#include "economy/profile/player_controller.hpp"
#include "framework/panels/panel_manager.hpp"
#include "progression/account/enter_name_panel.hpp"
#include "progression/account/profanity_filter.hpp"

using namespace account_test;
using knickets::ProfanityFilter;

namespace {
std::string Upper(std::string text) {
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

/// The first blocked entry that the letter keys can type, with or without digits.
std::string TypeableBlocked(bool withDigit) {
    for (const std::string& word : ProfanityFilter::BlockedList()) {
        const bool typeable = std::all_of(word.begin(), word.end(), [](char c) { return std::isalnum(c); });
        const bool digits = std::any_of(word.begin(), word.end(), [](char c) { return std::isdigit(c); });
        const bool letters = std::any_of(word.begin(), word.end(), [](char c) { return std::isalpha(c); });
        if (typeable && letters && digits == withDigit && word.size() <= 8) return Upper(word);
    }
    return "";
}

std::string NameAfterTyping(drive::Driver& driver, const std::string& typed) {
    bool updated = false;
    knickets::PanelManager::Instance()->GetPanel<knickets::EnterNamePanel>()->Show([&] { updated = true; }, {});
    driver.Until("KeyA", 5);
    driver.Wait(SETTLE_SECONDS);
    driver.Tap("Clear");  // the box shows the name there is
    TypeOnKeys(driver, typed);
    static int shots = 0;
    Shot(driver, "name-" + std::to_string(++shots) + ".png");
    driver.Tap("Confirm");
    driver.Wait(1);
    EXPECT_TRUE(updated) << "the book is told to refresh its title";
    EXPECT_FALSE(driver.LookNow().HasPanel("EnterNamePanel")) << "the tick closes the panel";
    return knickets::PlayerController::Instance()->PlayerName();
}
}  // namespace

TEST_F(AccountJourney, NamesPassTheWordFilter) {
    drive::Launch launch;
    launch.skipTutorial = true;
    drive::Driver driver(launch);
    driver.Start();
    driver.Until("SettingsButton", 20);
    ASSERT_GT(ProfanityFilter::BlockedList().size(), 1000u) << "the baked list is in the assets";

    EXPECT_EQ(NameAfterTyping(driver, "LILY"), "LILY");
    const std::string plain = TypeableBlocked(false), digits = TypeableBlocked(true);
    ASSERT_FALSE(plain.empty());
    ASSERT_FALSE(digits.empty());
    EXPECT_EQ(NameAfterTyping(driver, plain), "") << "a blocked word";
    EXPECT_EQ(NameAfterTyping(driver, "ZZ" + digits + "Q"), "") << "a digit spelling inside a longer name";
    EXPECT_EQ(NameAfterTyping(driver, "CASSIE"), "CASSIE") << "an accepted name alone";
    driver.Quit();
}
