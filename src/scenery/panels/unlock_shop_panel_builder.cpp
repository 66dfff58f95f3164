// The offer of a locked shop: its name over a moving preview of its game, a line about it, how tricky it
// is, and a key button with its price.
#include <algorithm>
#include <cctype>

#include "economy/store/store_settings_controller.hpp"
#include "economy/store/unlock_shop_panel.hpp"
#include "engine/render/sprites.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/panels/dialog_panel.hpp"
#include "framework/panels/panel_manager.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/panel_table.hpp"
#include "scenery/panels/store_panel_builders.hpp"

namespace knickets::scenery {

using namespace engine;

namespace {

constexpr Vec2 UNLOCK_CARD_SIZE{780, 600};
constexpr Vec2 UNLOCK_PREVIEW_SIZE{320, 180};  // the recorded clips are 16:9
constexpr float UNLOCK_PREVIEW_RIM = 8;
constexpr Vec2 UNLOCK_DIFFICULTY_SIZE{300, 30};
constexpr float UNLOCK_DESCRIPTION_WIDTH = 640;
constexpr float UNLOCK_KEY_ICON = 56;
constexpr float UNLOCK_NAME_SIZE = 44;
constexpr float UNLOCK_DESCRIPTION_SIZE = 28;
constexpr float UNLOCK_OPEN_BUTTON_WIDTH = 300;
constexpr const char* COST_ROOM = "00";  // room for the dearest shop's keys

/// A shop's topper from the goods, shown where its recorded clip cannot be played.
void ShowShopStill(Scenes game, Object& still) {
    std::string name = EnumText(game);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (UiImage* image = still.Get<UiImage>()) image->sprite = Sprites::Get("Goods/" + name + "-topper.png");
}

Slider& DifficultyBar(Object& row) {
    kit::Label(row, "UnlockShopPanel/Difficulty", kit::LABEL_SIZE);
    UiImage& track =
        kit::Picture(row, "Difficulty", "pill-button", kit::Colours(kit::Tone::Peach).tint, UNLOCK_DIFFICULTY_SIZE);
    track.type = UiImage::Type::Sliced;
    UiImage& fill =
        kit::Picture(track.Host(), "Fill", "pill-button", kit::Colours(kit::Tone::Peach).main, UNLOCK_DIFFICULTY_SIZE);
    fill.type = UiImage::Type::Sliced;
    RectTransform& fillRect = *fill.Host().Get<RectTransform>();
    fillRect.SetAnchors({0, 0}, {0, 1});
    fillRect.pivot = {0, 0.5f};
    fillRect.sizeDelta = {0, 0};
    auto& slider = track.Host().Add<Slider>();
    slider.fillRect = fillRect;
    slider.interactable = false;  // it tells, it is not for setting
    return slider;
}

}  // namespace

void BuildUnlockShopPanel(Object& canvas) {
    auto [panel, card] =
        kit::Popup<UnlockShopPanel>(canvas, "UnlockShopPanel/Title", kit::Tone::Lemon, UNLOCK_CARD_SIZE);
    ApplyPanelFlags(panel);

    panel.nameText = kit::Words(card, "Name", "", UNLOCK_NAME_SIZE, kit::Colours(kit::Tone::Grape).shade, 0);

    Object& frame =
        kit::Picture(card, "Preview", "card", kit::Paper(), UNLOCK_PREVIEW_SIZE + Vec2{2 * UNLOCK_PREVIEW_RIM}).Host();
    RectTransform& clip = kit::Element(frame, "Clip", UNLOCK_PREVIEW_SIZE);
    clip.Host().Add<RawImage>();
    auto& player = clip.Host().Add<AnimatedPicturePlayer>();
    player.playOnEnable = false;
    panel.preview = player;
    UiImage& still =
        kit::Picture(frame, "Still", "blind-box", Color{1, 1, 1, 1}, {UNLOCK_PREVIEW_SIZE.y, UNLOCK_PREVIEW_SIZE.y});
    still.preserveAspect = true;
    panel.previewFallback = still.Host();
    kit::Sparkles(frame, {0, 0, 0}, UNLOCK_PREVIEW_SIZE.y / 2, 0);

    Text& description = kit::Words(card, "Description", "", UNLOCK_DESCRIPTION_SIZE, kit::Ink(), 0);
    description.alignment = TextAlign::Center;
    description.Host().Get<RectTransform>()->sizeDelta = {UNLOCK_DESCRIPTION_WIDTH, 60};
    panel.descriptionText = description;
    // How tricky it is, and beside it what it costs.
    Object& facts = kit::Row(card, kit::GAP);
    facts.name = "Facts";
    panel.difficultySlider = DifficultyBar(facts);
    kit::Element(facts, "Gap", {kit::GAP, 1});
    kit::Picture(facts, "Key", "key", Color{1, 1, 1, 1}, {UNLOCK_KEY_ICON, UNLOCK_KEY_ICON});
    // The cost arrives with the shop: its box is made as wide as two digits, so that the row that
    // centres the key and the cost holds the number, which then starts beside the key.
    Text& cost = kit::Words(facts, "Cost", COST_ROOM, kit::TITLE_SIZE, kit::Colours(kit::Tone::Lemon).shade, 0);
    cost.alignment = TextAlign::Left;
    cost.SetText("");
    panel.keyCostText = cost;

    Object& footer = kit::Footer(card);
    footer.name = "Footer";
    kit::RoundButton(footer, "Close", "cross", kit::Tone::Peach).OnClickHandler().Add(panel, &UnlockShopPanel::Close);
    BetterButton& open =
        kit::PillButton(footer, "Open", "UnlockShopPanel/Open", kit::Tone::Mint, UNLOCK_OPEN_BUTTON_WIDTH);
    open.OnClickHandler().Add(panel, &UnlockShopPanel::UnlockStore);

    panel.showStill = [stillObject = Ref<Object>(still.Host())](Scenes game) {
        if (Object* shown = stillObject.Get()) ShowShopStill(game, *shown);
    };
    panel.showKeyStore = [] {
        PanelManager* panels = PanelManager::Instance();
        DialogPanel* dialog = panels ? panels->GetPanel<DialogPanel>() : nullptr;
        if (!dialog) return;
        dialog->ShowDialog(kit::Words("UnlockShopPanel/NeedKeysTitle"), kit::Words("UnlockShopPanel/NeedKeys"), nullptr,
                           nullptr, PanelShowType::Modal, TextAlign::Center, true, false, false);
    };
}

}  // namespace knickets::scenery
