#pragma once
// Collector coins just won: the tier's coin and its balance counting up from what it was, then away.
#include <array>

#include "economy/profile/currency_spent_data.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/text/text.hpp"
#include "framework/binding/observer_text.hpp"
#include "framework/panels/panel.hpp"

namespace knickets {

class CollectorsCoinPanel : public Panel {
public:
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Object> Bronze;
    engine::Ref<engine::Object> Silver;
    engine::Ref<engine::Object> Gold;
    engine::Ref<ObserverText> observer;

    /// Counts the tier's balance from `startingCoins`; the panel hides itself once the count is done.
    void ShowCoins(int startingCoins, int targetCoins, CollectorsCoinType type);

    int StartingCoins() const { return startingCoins_; }
    int TargetCoins() const { return targetCoins_; }
    CollectorsCoinType Type() const { return type_; }

protected:
    void OnShow() override;

private:
    engine::Routine HideAfterCount();

    int startingCoins_ = 0;
    int targetCoins_ = 0;  // kept for whoever asks; the count follows the balance itself
    CollectorsCoinType type_ = CollectorsCoinType::Bronze;
    engine::RoutineHandle hiding_;
};

}  // namespace knickets
