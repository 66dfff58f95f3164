#pragma once
// The offer of a locked shop: its name, a moving preview of its game, how hard it is and its price in
// keys. Buying runs the building's callback once; closing without buying never runs it.
#include <functional>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/render/animated_picture.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/slider.hpp"
#include "framework/core/scenes.hpp"
#include "framework/panels/panel.hpp"

namespace knickets {

class UnlockShopPanel : public Panel {
public:
    static constexpr const char* MISSING_TITLE = "Title Unknown";
    static constexpr const char* DESCRIPTION_STYLE = "<line-height=85%>";
    /// Seconds per preview frame are multiplied by this: a clip's file gives each frame ten times the time it
    /// was recorded at (the shelf runner's 25 times), so the panel plays it at the speed of the game.
    static constexpr float PREVIEW_FRAME_FACTOR = 0.1f;
    static constexpr float SHELF_RUNNER_FRAME_FACTOR = 0.04f;

    engine::Ref<engine::Text> keyCostText;
    engine::Ref<engine::AnimatedPicturePlayer> preview;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Slider> difficultySlider;
    /// Shown where a shop's preview clip cannot be played, dressed for the shop by `showStill`.
    engine::Ref<engine::Object> previewFallback;
    std::function<void(Scenes)> showStill;
    /// What to show when the keys fall short; the key shop where there is one.
    std::function<void()> showKeyStore;

    Scenes GameToUnlock() const { return gameToUnlock_; }
    void ShowUnlockReguest(Scenes game, std::function<void()> callback);
    /// The unlock button.
    void UnlockStore();
    void ShowKeyStore();
    /// Debug button.
    void AddKeyForTesting();
    void Close() override;

    /// The preview's file among the shipped assets.
    static std::string PreviewPath(Scenes game);

protected:
    void OnShow() override;

private:
    void TryUnlockStore(Scenes game);

    Scenes gameToUnlock_ = Scenes::None;
    std::function<void()> unlockCallback_;
};

}  // namespace knickets
