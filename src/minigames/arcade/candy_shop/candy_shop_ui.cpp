/*
 * Swaps the picture of the wanted sweet and opens or closes the overlay's pieces by firing
 * animator triggers. The references are filled in by whoever builds the overlay, and a missing one
 * is skipped. Wake registers the component as the shared instance.
 */
#include "minigames/arcade/candy_shop/candy_shop_ui.hpp"

#include "engine/anim/animator.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/round/in_game_hud_panel.hpp"

namespace knickets::candy_shop {

using namespace engine;

namespace {
void Fire(const Ref<Animator>& animator, const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}
}  // namespace

CandyShopUI* CandyShopUI::Instance() {
    return instance_.Get();
}

void CandyShopUI::Wake() {
    instance_ = this;
}

void CandyShopUI::OnDestroy() {
    // Clears the instance only if it is still this one, so a newer overlay that has already
    // registered stays reachable.
    if (instance_.Get() == this) instance_ = nullptr;
}

void CandyShopUI::ChangeCandyRequest(CandyGroup group) {
    const auto index = static_cast<size_t>(group);
    // A group without a picture leaves both images as they were.
    if (index >= candyImages.size()) return;
    if (candyRequestImage) candyRequestImage->sprite = candyImages[index];
    if (startCandyRequestImage) startCandyRequestImage->sprite = candyImages[index];
}

void CandyShopUI::ShowRequestedCandy() {
    Fire(startRequestedCandyAnim, OPEN_TRIGGER);
    Fire(startBackgroundStarAnim, OPEN_TRIGGER);
}

void CandyShopUI::HideRequestedCandy() {
    Fire(startRequestedCandyAnim, CLOSE_TRIGGER);
    Fire(startBackgroundStarAnim, CLOSE_TRIGGER);
}

void CandyShopUI::ShowTrayAndSpeechBubble() {
    Fire(trayAnim, OPEN_TRIGGER);
    Fire(speechBubbleAnim, OPEN_TRIGGER);
}

void CandyShopUI::ShowCountDown() {
    if (auto* hud = FindObjectOfType<InGameHUDPanel>()) hud->ShowCountdown();
}

}  // namespace knickets::candy_shop
