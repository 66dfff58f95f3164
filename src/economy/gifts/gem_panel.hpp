#pragma once
// Gems counting up from one value to another.
//
// After a round that earned gems it pops up beside the meter, counts from the old balance to the new one,
// and goes away by itself.
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "framework/panels/panel.hpp"

namespace engine {
class Text;
}

namespace knickets {

class GemPanel : public Panel {
public:
    /// Seconds the number takes to count to the balance.
    static constexpr float COUNT_SECONDS = 1;
    /// How long the balance stays in view once counted.
    static constexpr float LINGER_SECONDS = 1;

    engine::Ref<engine::Text> gemText;

    void ShowGems(int startingGems, int targetGems);
    int StartingGems() const { return startingGems_; }
    int TargetGems() const { return targetGems_; }

    void OnShow() override;

private:
    engine::Routine CountThenHide();
    void ShowNumber(int gems);

    int startingGems_ = 0;
    int targetGems_ = 0;
};

}  // namespace knickets
