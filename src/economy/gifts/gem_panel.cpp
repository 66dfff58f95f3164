/*
 * Counts a gem number up on a panel that closes itself. ShowGems must store both values before
 * Show, because OnShow reads the starting one and starts the routine that counts, lingers and
 * hides.
 */
#include "economy/gifts/gem_panel.hpp"

#include "economy/profile/player_currency.hpp"
#include "engine/anim/tween.hpp"
#include "engine/text/text.hpp"

namespace knickets {

void GemPanel::ShowGems(int startingGems, int targetGems) {
    startingGems_ = startingGems;
    targetGems_ = targetGems;
    Show();
}

void GemPanel::ShowNumber(int gems) {
    if (gemText) gemText->SetText(std::to_string(gems));
}

void GemPanel::OnShow() {
    ShowNumber(startingGems_);
    StartRoutine(CountThenHide());
}

engine::Routine GemPanel::CountThenHide() {
    // The number follows the balance itself, so gems that arrive meanwhile are counted too.
    PlayerCurrency* currency = PlayerCurrency::Instance();
    // The target given to ShowGems is used just when there is no PlayerCurrency to ask.
    const int balance = currency ? currency->Gems.Value() : targetGems_;
    engine::Ref<engine::Text> text = gemText;
    engine::Tween::Int(this, startingGems_, balance, COUNT_SECONDS, [text](int gems) {
        if (text) text->SetText(std::to_string(gems));
    });
    // The tween runs alongside this routine, so the wait has to cover the count as well as the
    // linger.
    co_await engine::wait::Seconds{COUNT_SECONDS + LINGER_SECONDS};
    Hide(true);
}

}  // namespace knickets
