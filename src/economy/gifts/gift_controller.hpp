#pragma once
// The town's free gift: a present button that is ready every few hours and counts down until then.
// Pressed when ready, it opens a gift of coins; the next one is timed from when that gift is taken.
#include <string>

#include "engine/core/date_time.hpp"
#include "engine/core/ref.hpp"
#include "framework/singleton/singleton.hpp"

namespace engine {
class Animator;
class Object;
class Text;
}  // namespace engine

namespace knickets {

class BetterButton;

class GiftController : public Singleton<GiftController> {
public:
    static constexpr const char* LAST_GIFT_TIME = "LastGiftTime";
    /// Presses closer together than this count once.
    static constexpr float PRESS_LOCK_SECONDS = 3;
    static constexpr float HIDE_DELAY = 0.3f;

    engine::Ref<BetterButton> giftButton;
    engine::Ref<engine::Text> giftTimeText;
    engine::Ref<engine::Object> countdown;  // shown while the gift is not ready

    bool IsGiftReady() const;
    std::string HowLongUntilGift() const;
    void GiftButtonPressed();
    void ClaimGift();
    void SetNextGiftUnlock();
    void ResetGiftTime();
    void ShowGiftButton();
    void HideGiftButton();
    void CheckForShowGiftIcon();
    BetterButton* GiftButton() const { return giftButton.Get(); }
    bool ClaimingGift() const { return claimingGift_; }

    void OnEnable() override;
    void Update() override;

protected:
    void Initialize() override;

private:
    engine::DateTime lastGiftTime_;
    bool lockButtonPress_ = false;
    bool claimingGift_ = false;
    bool enabledOnce_ = false;
};

}  // namespace knickets
