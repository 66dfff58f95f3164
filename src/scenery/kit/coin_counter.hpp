#pragma once
// A counter on the interface: an icon and a number that counts up to its value with a soft tick, so
// a reward is seen arriving. The value is the truth at once; only the number shown catches up.
#include <string>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace knickets::kit {

class CoinCounter : public engine::Component {
public:
    static constexpr float COUNT_SECONDS = 0.45f;
    static constexpr float TICK_GAP = 0.06f;  // seconds between ticks, however fast it counts

    engine::Ref<engine::Object> icon;  // what arriving coins fly to, and what jumps when they land
    engine::Ref<engine::Text> number;

    int Value() const { return value_; }
    int Shown() const { return shown_; }
    /// Sets both at once, with no counting.
    void Set(int value);
    /// Counts the number shown up (or down) to `value` over `seconds`.
    void CountTo(int value, float seconds = COUNT_SECONDS);
    /// Sets the value alone; the number shown waits for ShowUpTo.
    void Expect(int value) { value_ = value; }
    /// Counts the number shown to `shown`, leaving the value as it is.
    void ShowUpTo(int shown, float seconds = COUNT_SECONDS);
    /// Counts the number shown on by `share`, from wherever it is heading: several flights at once add up.
    void Receive(int share) { ShowUpTo(heading_ + share); }
    /// A little jump of the icon.
    void Bump();

private:
    void Show(int shown);
    int value_ = 0;
    int shown_ = 0;
    int heading_ = 0;  // where the number shown is counting to
    float lastTick_ = -1;
};

/// A counter under `parent` at `at` (interface units): a paper pill with `picture` and the number.
CoinCounter& Counter(engine::Object& parent, engine::Vec2 at, const std::string& picture = "Interface/coin.png",
                     int value = 0);

}  // namespace knickets::kit
