// The how-to pictures: a big card holding the moving picture, and a tick that turns the page.
#include "engine/render/animated_picture.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/round/gif_panel.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/panels/panel_builders.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

namespace {
constexpr engine::Vec2 GIF_CARD{760, 560};
// The picture leaves 160 units of the card's height for the title and the footer.
constexpr engine::Vec2 GIF_PICTURE{640, 400};
}  // namespace

void BuildGifPanel(engine::Object& canvas) {
    auto [panel, card] = kit::Popup<GifPanel>(canvas, "PausePanel/HowToPlay", kit::Tone::Grape, GIF_CARD);
    ApplyPanelFlags(panel);
    auto& picture = kit::Element(card, "Picture", GIF_PICTURE);
    picture.Host().Add<engine::RawImage>();
    auto& player = picture.Host().Add<engine::AnimatedPicturePlayer>();
    // Showing the panel doesn't start the picture by itself; the panel gets the player to control
    // it.
    player.playOnEnable = false;
    panel.gifPlayer = &player;
    auto& row = kit::Footer(card);
    // Each tap on the tick goes to Close, so that method decides between another page and leaving.
    kit::RoundButton(row, "Next", "tick", kit::Tone::Mint).OnClickHandler().Add(panel, &GifPanel::Close);
}

}  // namespace knickets::scenery
