#include "economy/profile/collectors_coin_panel.hpp"

#include "engine/scene/object.hpp"

namespace knickets {

namespace {
// Once the count has reached the balance, the panel stays this long so the child sees the total.
constexpr float LINGER_SECONDS = 1;
}  // namespace

void CollectorsCoinPanel::ShowCoins(int startingCoins, int targetCoins, CollectorsCoinType type) {
    startingCoins_ = startingCoins;
    targetCoins_ = targetCoins;
    type_ = type;
    if (ObserverText* count = observer.Get())
        count->SetFormatString("{PlayerCurrency.CollectorsCoins" + EnumText(type) + "}");
    Show();
    // Shown again while up (another tier won at once), it switches its coin and counts again.
    if (Host().ActiveInHierarchy()) OnShow();
}

void CollectorsCoinPanel::OnShow() {
    if (ObserverText* count = observer.Get()) {
        count->Value().SetValue(startingCoins_);
        count->UpdateText();
        count->ForceUpdate();
    } else if (engine::Text* text = coinText.Get()) {
        text->SetText(std::to_string(startingCoins_));
    }
    const std::array<std::pair<engine::Object*, CollectorsCoinType>, 3> tiers = {
        {{Bronze.Get(), CollectorsCoinType::Bronze},
         {Silver.Get(), CollectorsCoinType::Silver},
         {Gold.Get(), CollectorsCoinType::Gold}}};
    for (const auto& [icon, tier] : tiers)
        if (icon) icon->SetActive(tier == type_);
    hiding_.Stop();
    hiding_ = StartRoutine(HideAfterCount());
}

engine::Routine CollectorsCoinPanel::HideAfterCount() {
    const float tween = observer ? observer->TweenTime() : 0;
    co_await engine::wait::Seconds{tween + LINGER_SECONDS};
    Hide(true);
}

}  // namespace knickets
