#pragma once
// The three lockets of the Hushlets street, each lit and ticked once found. When all three are found,
// closing it opens the street.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/controls/sprite_toggle.hpp"
#include "framework/panels/panel.hpp"

namespace knickets {

class HushletsLocketPanel : public Panel {
public:
    static constexpr const char* LOCKET_INDEX_KEY = "Locket_Index_";
    static constexpr int LOCKETS = 3;

    engine::Ref<BetterButton> submitButton;        // closes the panel
    std::vector<engine::SpriteRef> LocketSprites;  // the last one is never drawn
    /// Where LocketSprites come from when the panel shows; it lets them go once hidden. Pictures given straight
    /// in LocketSprites, with none here, are kept.
    std::vector<std::string> locketPictures;
    std::vector<engine::Ref<SpriteToggle>> Lockets;
    std::vector<engine::Ref<SpriteToggle>> CheckBoxes;
    std::vector<engine::Ref<engine::UiImage>> LocketImages;
    bool allUnlocked = false;

    /// Opens the street through its marker on the town map.
    static void UnlockStreet();

    void OnShow() override;
    void OnHide() override;
};

}  // namespace knickets
