#pragma once
// The reveal of furniture given as a present: a wrapped box that opens on a tap and shows the pieces.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "framework/panels/panel.hpp"

namespace knickets {

class FurnitureGiftPanel : public Panel {
public:
    enum class GiftState { Unopened = 0, Opened = 1, ReadyForClose = 2 };
    static constexpr const char* SHOW_CENTER = "ShowCenter";
    static constexpr const char* OPEN = "Open";
    static constexpr const char* PIECE_IMAGE = "Piece";

    engine::ClipPtr giftRevealAudio;
    engine::Ref<engine::Object> imageParent;
    engine::TemplateBuilder imagePrefab;
    float padding = 3;
    std::function<void()> onOpen;
    engine::Ref<engine::Animator> animator;
    GiftState giftState = GiftState::Unopened;

    void ShowGift(std::function<void()> open, const std::vector<std::string>& ids);
    void TapPanel();
    void OpenGiftFinished();
    /// The back key acts as a tap, so an unopened gift is never lost.
    void Close() override { TapPanel(); }

    void Start() override;
    void OnShow() override;
};

}  // namespace knickets
