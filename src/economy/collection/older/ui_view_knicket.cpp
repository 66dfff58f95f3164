/*
 * Shows one figure in large form and holds its picture only while the screen is enabled.
 * UpdateKnicketDetails remembers the figure it is given, so OnEnable can load the same one again
 * after OnDisable has released the picture. The picture, name, copies, background and badges are
 * all set in that one call.
 */
#include "economy/collection/older/ui_view_knicket.hpp"

#include "economy/collection/knicket_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/services/master_controller.hpp"

namespace knickets {

void UI_View_Knicket::Show(bool show) {
    Host().SetActive(show);
}

void UI_View_Knicket::OnEnable() {
    // This call is virtual, so a derived screen also brings its own details up to date whenever it
    // is enabled.
    UpdateKnicketDetails(knicket_, false);
}

void UI_View_Knicket::OnDisable() {
    ReleasePicture();
}

void UI_View_Knicket::ReleasePicture() {
    // The image switches to the transparent sprite first; otherwise it would go on showing the
    // picture whose reference is dropped next.
    if (knicketImage) knicketImage->SetSprite(transparentImage);
    imageTexture_.reset();
}

void UI_View_Knicket::UpdateKnicketDetails(const Knicket& knicket, bool /*showNewBadge*/) {
    // An empty id means no figure has been chosen yet, and the screen is left as it was.
    if (knicket.KnicketId.empty()) return;
    knicket_ = knicket;
    ReleasePicture();
    const std::string path = knicket.DiscoveredImagePath(Knicket::ImageSize::Large);
    imageTexture_ = engine::Sprites::Find(path);
    if (!imageTexture_) engine::Log::Error("Unable to load image " + path);
    if (knicketImage) knicketImage->SetSprite(imageTexture_ ? imageTexture_ : transparentImage);
    const engine::Color colour = knicket.GetRarityColor();
    if (knicketNameText) {
        knicketNameText->color = colour;
        knicketNameText->SetText(knicket.Name);
    }
    MasterController* master = MasterController::Instance();
    const int copies = master ? master->GetKnicketManager().GetUnlockCountForKnicket(knicket) : 0;
    if (blindBagRepeatHolder) {
        // The repeat mark appears from the second copy on; with 0 or 1 it stays hidden, though its
        // text is still written.
        blindBagRepeatHolder->SetActive(copies > 1);
        if (blindBagRepeatBasicText) blindBagRepeatBasicText->SetText("x" + std::to_string(copies));
    }
    // A pale wash of the rarity's colour, so the name in the full colour stands out on it.
    constexpr float WASH = 0.75f;
    // Each channel moves three quarters of the way to white: 0.2 becomes 0.2 + 0.8 * 0.75 = 0.8.
    if (blindBagBackground)
        blindBagBackground->color = {colour.r + (1 - colour.r) * WASH, colour.g + (1 - colour.g) * WASH,
                                     colour.b + (1 - colour.b) * WASH, 1};
    const std::pair<engine::Ref<engine::Object>*, const char*> badges[] = {
        {&commonBadge, Knicket::RARITY_COMMON},
        {&rareBadge, Knicket::RARITY_RARE},
        {&ultraRareBadge, Knicket::RARITY_ULTRA_RARE},
        {&specialEditionBadge, Knicket::RARITY_SPECIAL_EDITION},
        {&limitedEditionBadge, Knicket::RARITY_LIMITED_EDITION},
        {&glimmieExclusiveBadge, Knicket::RARITY_GLIMMIE_EXCLUSIVE},
    };
    // All badges are visited, so the previous figure's badge goes off; a rarity outside the table
    // leaves none showing.
    for (const auto& [badge, rarity] : badges)
        if (*badge) (*badge)->SetActive(knicket.Rarity == rarity);
}

}  // namespace knickets
