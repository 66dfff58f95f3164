#pragma once
// A wrapped gift that the child taps open; its contents are paid when it is taken.
//
// Coins are paid here, through the meter, whichever way the gift is closed; gems, keys and collector
// coins are the caller's to pay; boxes open in a blind-box opening once the gift has gone.
#include <array>
#include <functional>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "framework/core/enum_names.hpp"
#include "framework/panels/panel.hpp"

namespace engine {
class Animator;
class Object;
class Text;
}  // namespace engine

namespace knickets {

enum class GiftType : int {
    Coins = 0,
    Keys = 1,
    Gems = 2,
    GemAndKeys = 3,
    KeyAndGems = 4,
    VipBox = 5,
    GemsKeysAndBoxes = 6,
    Boxes = 7,
    CollectorsBronze = 8,
    CollectorsSilver = 9,
    CollectorsGold = 10,
};

template <>
struct EnumTable<GiftType> {
    using G = GiftType;
    static constexpr std::array entries{
        EnumEntry{G::Coins, "Coins"},
        EnumEntry{G::Keys, "Keys"},
        EnumEntry{G::Gems, "Gems"},
        EnumEntry{G::GemAndKeys, "GemAndKeys"},
        EnumEntry{G::KeyAndGems, "KeyAndGems"},
        EnumEntry{G::VipBox, "VipBox"},
        EnumEntry{G::GemsKeysAndBoxes, "GemsKeysAndBoxes"},
        EnumEntry{G::Boxes, "Boxes"},
        EnumEntry{G::CollectorsBronze, "CollectorsBronze"},
        EnumEntry{G::CollectorsSilver, "CollectorsSilver"},
        EnumEntry{G::CollectorsGold, "CollectorsGold"},
    };
    static_assert(Ascending(entries));
};

class GiftOpenPanel : public Panel {
public:
    using GiftType = knickets::GiftType;
    enum class GiftStates : int {
        None = 0,
        ShowingBox = 1,
        OpeningBox = 2,
        AnimatingCoins = 3,
        ShowingCoins = 4,
        LookingForOffer = 5,
        ShowingAdOfferDouble = 6,
        ShowingAd = 7,
        ShowingPermaDouble = 8,
        ClaimGiftSequence = 9,
        ClaimingGift = 10,
    };

    static constexpr float COUNT_SECONDS = 1;
    static constexpr float CLOSE_DELAY = 0.5f;

    // Set when the panel is built.
    std::array<engine::Ref<engine::Text>, 3> giftCoinText;  // counters 1 to 3
    engine::ClipPtr giftRevealAudio;
    engine::Ref<engine::Animator> animator;                // the contents; bool "ShowCenter"
    engine::Ref<engine::Animator> boxAnimator;             // the present; "Open", whose end calls OpenGiftFinished
    std::array<engine::Ref<engine::Object>, 11> contents;  // the picture of each type, by its number
    /// A counter has finished: a burst where it stands.
    std::function<void(engine::Object& at)> doubleUpParticle;
    /// Shows the gift button of the town again once a coin gift has gone.
    std::function<void()> onCoinGiftGone;
    /// Whether the permanent doubler is owned, and the offer to double a coin gift by a video; wired where the
    /// store and the offer panels are built. Without them a coin gift is simply taken.
    std::function<bool()> hasDoubler;
    std::function<bool(GiftOpenPanel& gift)> offerDouble;
    /// The doubler's celebration, given the doubled count-up for its height and the switch to collecting
    /// for its end. Without it the coins simply count on.
    std::function<void(std::function<void()> atHeight, std::function<void()> atEnd)> showDoublerCelebration;
    float permaDoubleDelayForCupcakeAnimation = 1;

    /// Opens the gift; `onComplete` runs when it is taken.
    void ShowGift(std::function<void()> onComplete, GiftType type, int itemAmount1, int itemAmount2, int itemAmount3,
                  bool isSpecialPurchase);

    void TapPanel();
    void OpenGiftFinished();
    void TapForClose();
    /// A doubling was granted (by the doubler or a video): counter 1 counts on to twice the coins.
    void DoubleCoins();
    void CancelDoubleOffer();

    GiftType Type() const { return type_; }
    GiftStates State() const { return giftState_; }
    int ItemAmount(int counter) const { return amounts_.at(counter); }

    void Close() override;
    void OnShow() override;
    void OnHide() override;

private:
    void TapForOfferOrClose();
    void StartClose();
    void CreditCoins();
    engine::Routine CountUp();
    engine::Routine RunCoinTextIncrementer(engine::Ref<engine::Text> text, int target, float time);
    engine::Routine PermaDouble();
    engine::Routine RecountDoubled(bool openAgain);
    engine::Routine TapForCloseIE();
    bool CounterActive(int counter) const;

    GiftType type_ = GiftType::Coins;
    GiftStates giftState_ = GiftStates::None;
    std::array<int, 3> amounts_{};
    std::function<void()> onCompleteAction_;
    bool isSpecialPurchase_ = false;
    int startingCoins_ = 0;
    bool coinsCredited_ = true;  // a coin gift's coins go to the meter exactly once
};

}  // namespace knickets
