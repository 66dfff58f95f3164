#pragma once
// The candy shop's overlay: the big picture of the wanted sweet during the countdown, then the tray and
// the speech bubble that keep asking for it while the child plays.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "framework/round/in_game_ui.hpp"
#include "minigames/arcade/candy_shop/candy_group.hpp"

namespace engine {
class Animator;
class UiImage;
}  // namespace engine

namespace knickets::candy_shop {

inline constexpr const char* OPEN_TRIGGER = "OpenMe";
inline constexpr const char* CLOSE_TRIGGER = "CloseMe";

class CandyShopUI : public InGameUI {
public:
    /// The overlay of the loaded shop; null when there is none.
    static CandyShopUI* Instance();

    engine::Ref<engine::UiImage> candyRequestImage;       // in the speech bubble
    engine::Ref<engine::UiImage> startCandyRequestImage;  // big, during the countdown
    std::vector<engine::SpriteRef> candyImages;           // one per CandyGroup, by its value
    engine::Ref<engine::Animator> trayAnim;
    engine::Ref<engine::Animator> speechBubbleAnim;
    engine::Ref<engine::Animator> startRequestedCandyAnim;
    engine::Ref<engine::Animator> startBackgroundStarAnim;

    void ChangeCandyRequest(CandyGroup group);
    void ShowRequestedCandy();
    void HideRequestedCandy();
    void ShowTrayAndSpeechBubble();
    void ShowCountDown();
    void HideCountDown() {}

    void Wake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<CandyShopUI> instance_;
};

}  // namespace knickets::candy_shop
