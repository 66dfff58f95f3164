#include "way_home.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/format.h>

#include "driver.hpp"

namespace drive {

namespace {
constexpr std::string_view TOWN = "Pipwick";
// What a child taps to get out of a screen, first choice first: the map leads home from any street,
// the rest close a panel, leave a game or answer a question so that it goes away; a character's speech
// bubble goes on at a tap (the back key under a game's first how-to opens the pause menu beneath it).
constexpr std::array<std::string_view, 22> WAY_OUT{"MapButton",
                                                   "BackToTown",
                                                   "Quit",
                                                   "Close",
                                                   "CloseButton",
                                                   "Cross",
                                                   "CloseCollection",
                                                   "CloseAdvert",
                                                   "Back",
                                                   "BackButton",
                                                   "Continue",
                                                   "Collect",
                                                   "Claim",
                                                   "Accept",
                                                   "Tick",
                                                   "Next",
                                                   "Skip",
                                                   "Confirm",
                                                   "Cancel",
                                                   "Open",
                                                   "TapArea",
                                                   "SpeechBubblePanel"};
constexpr float STEP_SECONDS = 1.5f;

std::string Describe(const Look& look) {
    std::string panels, targets;
    for (const auto& p : look.panels) panels += (panels.empty() ? "" : ", ") + p;
    for (const auto& t : look.targets) targets += (targets.empty() ? "" : ", ") + t.name;
    return fmt::format("scene {}, panels [{}], targets [{}]", look.scene, panels, targets);
}
}  // namespace

bool WalkHome(Driver& driver, float seconds, std::string* where) {
    Look look;
    for (float spent = 0; spent < seconds; spent += STEP_SECONDS) {
        look = driver.LookNow();
        if (look.scene == TOWN) return true;
        const auto way = std::find_first_of(WAY_OUT.begin(), WAY_OUT.end(), look.targets.begin(), look.targets.end(),
                                            [](std::string_view name, const Target& t) { return t.name == name; });
        bool tapped = false;
        if (way != WAY_OUT.end())
            for (const auto& t : look.targets)
                if (t.name == *way) {
                    driver.Tap(t.x, t.y);
                    tapped = true;
                    break;
                }
        if (!tapped) driver.Key("Escape");
        driver.Wait(STEP_SECONDS);
    }
    look = driver.LookNow();
    if (look.scene == TOWN) return true;
    if (where) *where = Describe(look);
    return false;
}

}  // namespace drive
