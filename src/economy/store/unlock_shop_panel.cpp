#include "economy/store/unlock_shop_panel.hpp"

#include <utility>

#include "economy/profile/player_currency.hpp"
#include "economy/store/store_settings_controller.hpp"
#include "engine/core/assets.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/localization/localization.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

namespace {

void TriggerTutorial(TutorialStateTriggers trigger) {
    if (TutorialManager* tutorial = TutorialManager::Instance())
        if (tutorial->IsTutorialActive()) tutorial->TriggerTutorialStateUpdate(trigger);
}

}  // namespace

std::string UnlockShopPanel::PreviewPath(Scenes game) {
    return "GIFs/" + EnumText(game) + "Gif.gif";
}

void UnlockShopPanel::ShowUnlockReguest(Scenes game, std::function<void()> callback) {
    gameToUnlock_ = game;
    unlockCallback_ = std::move(callback);
    const StoreSettingsController* stores = StoreSettingsController::Instance();
    if (keyCostText && stores) keyCostText->SetText(std::to_string(stores->GetStoreCost(game)));

    const std::optional<std::string> title = Localization::Get("Store/Title/" + EnumText(game));
    if (!title) QFLog::LogError("No title for the shop " + EnumText(game));
    if (nameText) nameText->SetText(title.value_or(MISSING_TITLE));
    const std::optional<std::string> description = Localization::Get("Store/PreviewDescription/" + EnumText(game));
    if (descriptionText) descriptionText->SetText(DESCRIPTION_STYLE + description.value_or("..."));
    if (difficultySlider && stores) difficultySlider->SetValueWithoutNotify(stores->GetDifficulty(game));

    TriggerTutorial(TutorialStateTriggers::OnUnlockPanelOpened);
    Show();
}

void UnlockShopPanel::OnShow() {
    engine::AnimatedPicturePlayer* player = preview.Get();
    if (!player) return;
    player->path = PreviewPath(gameToUnlock_);
    player->loop = true;
    player->frameTimeFactor = gameToUnlock_ == Scenes::ShelfRunner ? SHELF_RUNNER_FRAME_FACTOR : PREVIEW_FRAME_FACTOR;
    const bool playable = engine::Assets::Exists(player->path) && player->Prepare();
    // A clip that is missing or will not load leaves the shop's still picture rather than an empty frame.
    player->Host().SetActive(playable);
    if (engine::Object* still = previewFallback.Get()) still->SetActive(!playable);
    if (!playable && showStill) showStill(gameToUnlock_);
    if (playable) player->Play();
}

void UnlockShopPanel::UnlockStore() {
    TryUnlockStore(gameToUnlock_);
}

void UnlockShopPanel::TryUnlockStore(Scenes game) {
    StoreSettingsController* stores = StoreSettingsController::Instance();
    if (!stores) return;
    // A second tap while the panel hides finds the shop open: nothing to buy, no key shop to show.
    const bool alreadyOpen = stores->IsStoreUnlocked(game);
    if (!alreadyOpen && !stores->CanPurchaseStore(game)) {
        ShowKeyStore();  // the offer stays open for when the keys are there
        return;
    }
    if (!alreadyOpen) {
        stores->PurchaseStore(game);
        TriggerTutorial(TutorialStateTriggers::OnUnlockClaimed);
    }
    // Taken out first: the callback may show this panel again for another shop.
    if (std::function<void()> callback = std::exchange(unlockCallback_, nullptr)) callback();
    Close();  // the tutorial waits for the panel's close after the claim
}

void UnlockShopPanel::ShowKeyStore() {
    if (showKeyStore) showKeyStore();
}

void UnlockShopPanel::AddKeyForTesting() {
    QFLog::Log("AddKeyForTesting: 1");
    if (PlayerCurrency* currency = PlayerCurrency::Instance()) currency->AddKeys(1);
}

void UnlockShopPanel::Close() {
    unlockCallback_ = nullptr;  // closed without buying: the building's callback never runs
    TriggerTutorial(TutorialStateTriggers::OnUnlockPanelClosed);
    Panel::Close();
}

}  // namespace knickets
