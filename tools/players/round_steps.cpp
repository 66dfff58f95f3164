/*
 * Polls the game around a player's own inputs: the how-to is tapped through until the round runs,
 * the caller plays, then the end panel is awaited and the score read. Both waits count driver
 * steps rather than a clock, and give up at their limit. World points become tap pixels through
 * the main camera.
 */
#include "round_steps.hpp"

#include <algorithm>
#include <string>

#include "driver.hpp"
#include "economy/store/store_settings_controller.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/display.hpp"
#include "framework/round/game_controller.hpp"

namespace drive {

namespace {
constexpr float STEP_SECONDS = 0.25f;
constexpr const char* END_PANEL = "EndGamePanel";

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

/// The how-to's "go on" target, if one shows: its bubble or its next button.
const Target* HowToTarget(const Look& look) {
    // The first match in the look's order wins; the pointer is valid only while `look` lives.
    for (const Target& t : look.targets)
        if (Contains(t.name, "SpeechBubble") || Contains(t.name, "Next") || Contains(t.name, "Continue") ||
            Contains(t.name, "Tutorial"))
            return &t;
    return nullptr;
}
}  // namespace

bool RoundRunning() {
    const knickets::GameController* round = knickets::GameController::Instance();
    return round && round->IsGameRunning();
}

bool ThroughHowTo(Driver& driver, float seconds) {
    for (float waited = 0; waited < seconds; waited += STEP_SECONDS) {
        if (RoundRunning()) return true;
        const Look look = driver.LookNow();
        if (const Target* next = HowToTarget(look)) driver.Tap(next->x, next->y);
        driver.Wait(STEP_SECONDS);
    }
    // The last tap and wait may have started the round, so ask once more.
    return RoundRunning();
}

void TakeRoundPresents(Driver& driver) {
    constexpr int MOST_TAPS = 8;
    constexpr float OPENING_SECONDS = 3;
    for (int tap = 0; tap < MOST_TAPS && driver.LookNow().HasPanel("GiftOpenPanel"); ++tap) {
        driver.Tap("TapArea");
        driver.Wait(OPENING_SECONDS);
    }
}

RoundResult UntilRoundEnds(Driver& driver, float seconds) {
    for (float waited = 0; waited < seconds; waited += STEP_SECONDS) {
        const Look look = driver.LookNow();
        if (std::find(look.panels.begin(), look.panels.end(), END_PANEL) != look.panels.end()) break;
        driver.Wait(STEP_SECONDS);
    }
    // Reached after a timeout too, so a score can come back without the panel; with no controller
    // both stay 0.
    RoundResult result;
    if (const knickets::GameController* round = knickets::GameController::Instance()) {
        result.score = round->score;
        if (const auto* store = knickets::StoreSettingsController::Instance())
            result.coins = store->GetCoinsForScoreInGame(round->game, round->score);
    }
    return result;
}

bool OnScreen(engine::Vec3 world, int& x, int& y) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    const engine::Vec3 at = camera->WorldToScreen(world);
    // A point behind the camera could still project to a pixel within the screen.
    if (at.z <= 0) return false;
    const engine::Vec2 screen = engine::Display::Size();
    x = static_cast<int>(at.x);
    // World-to-screen y counts up from the bottom, taps down from the top: at height 600, 150
    // becomes 450.
    y = static_cast<int>(screen.y - at.y);
    return x >= 0 && y >= 0 && x < screen.x && y < screen.y;
}

}  // namespace drive
