// The lockets of the Hushlets street: three round slots, each a locket that lights up and gets a tick
// once found, a line about where they are, and a button to close.
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "hub/hushlets/hushlets_locket_panel.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/panel_builders.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

using namespace engine;

namespace locket_panel {
constexpr Vec2 CARD_SIZE{760, 480};
constexpr float SLOT = 170;
constexpr float LOCKET = 120;
constexpr float TICK = 64;
constexpr Vec2 BODY_SIZE{640, 90};
constexpr float CLOSE_WIDTH = 260;
constexpr float VEIL = 0.72f;  // how much of an unfound locket the veil hides
// The pictures a locket can have; the last is kept back and never drawn.
constexpr const char* PICTURES[] = {"locket", "locket-rose", "locket-mint", "locket-sky", "glowing-star"};

/// A toggle between two pictures stacked in `parent`, the lit one shown when on.
SpriteToggle& Toggle(Object& parent, const std::string& name, UiImage& lit, UiImage& dim) {
    Object& host = kit::Element(parent, name, {1, 1}).Host();
    auto& toggle = host.Add<SpriteToggle>();
    toggle.enabled = lit;
    toggle.disabled = dim;
    return toggle;
}

void Slot(HushletsLocketPanel& panel, Object& row, int i) {
    Object& slot = kit::Element(row, "Slot" + std::to_string(i), {SLOT, SLOT}).Host();
    UiImage& lit = kit::Picture(slot, "Lit", "shape-circle", kit::Colours(kit::Tone::Lemon).tint, {SLOT, SLOT});
    UiImage& picture = kit::Picture(slot, "Locket", "shape-circle", Color{1, 1, 1, 1}, {LOCKET, LOCKET});
    panel.LocketImages.push_back(picture);
    // A locket not found yet shows through a veil.
    UiImage& dim =
        kit::Picture(slot, "Dim", "shape-circle", kit::Colours(kit::Tone::Grape).tint.WithAlpha(VEIL), {SLOT, SLOT});
    panel.Lockets.push_back(Toggle(slot, "Glow", lit, dim));
    UiImage& empty = kit::Picture(slot, "Empty", "shape-circle", kit::Colours(kit::Tone::Grape).main, {TICK, TICK});
    UiImage& tick = kit::Picture(slot, "Tick", "tick", kit::Colours(kit::Tone::Mint).main, {TICK, TICK});
    for (UiImage* mark : {&empty, &tick}) kit::Place(mark->Host(), {SLOT * 0.36f, -SLOT * 0.36f});
    panel.CheckBoxes.push_back(Toggle(slot, "Check", tick, empty));
}
}  // namespace locket_panel

void BuildHushletsLocketPanel(Object& canvas) {
    auto [panel, card] =
        kit::Popup<HushletsLocketPanel>(canvas, "HushletsLocketPanel/Title", kit::Tone::Grape, locket_panel::CARD_SIZE);
    ApplyPanelFlags(panel);
    for (const char* picture : locket_panel::PICTURES)
        panel.locketPictures.push_back("Goods/" + std::string(picture) + ".png");
    kit::Paragraph(card, "HushletsLocketPanel/Body", locket_panel::BODY_SIZE);
    Object& row = kit::Row(card, kit::GAP * 2);
    row.name = "Lockets";
    for (int i = 0; i < HushletsLocketPanel::LOCKETS; ++i) locket_panel::Slot(panel, row, i);
    Object& footer = kit::Footer(card);
    BetterButton& close =
        kit::PillButton(footer, "Close", "HushletsLocketPanel/Close", kit::Tone::Mint, locket_panel::CLOSE_WIDTH);
    close.OnClickHandler().Add(panel, &HushletsLocketPanel::Close);
    panel.submitButton = close;
}

}  // namespace knickets::scenery
