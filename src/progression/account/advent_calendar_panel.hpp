#pragma once
// The calendar's doors. Opened doors show open, the rest closed with their reward on the door; the
// claim button opens today's door, waits a moment for the sparkle, and pays it.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/sprite.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/panels/panel.hpp"

namespace knickets {

class AdventCell : public engine::Component {
public:
    engine::Ref<engine::Text> dayText;  // its words hold {0} for the day
    engine::Ref<engine::Object> doorOpen;
    engine::Ref<engine::Object> doorClosed;
    engine::Ref<engine::UiImage> rewardSprite;
    engine::Ref<engine::Object> revealParticle;

    void Initialise(engine::SpriteRef sprite, bool isOpen, int day);
    void Open();

private:
    std::string dayPattern_;
};

class AdventCalendarPanel : public Panel {
public:
    static constexpr float CLAIM_WAIT_SECONDS = 1;

    std::vector<engine::SpriteRef> rewardSprites;  // by RewardType number
    std::vector<engine::Ref<AdventCell>> adventCells;
    engine::Ref<BetterButton> claimButton;
    engine::ClipPtr claimClip;
    bool initialised = false;

    void OnShow() override;
    void Initialise();
    void ClaimReward();

private:
    engine::Routine ClaimRoutine();
};

}  // namespace knickets
