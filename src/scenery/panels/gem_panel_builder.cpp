// The gem count-up: a pill with a gem beside the meter, counting from the old balance to the new one.
#include "economy/gifts/gem_panel.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/economy_panel_builders.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

using namespace engine;

namespace gem_look {
constexpr Vec2 PILL_SIZE{200, 72};
constexpr float GEM_SIZE = 80;
constexpr Vec2 PLACE{394, 130};  // under the meter's place in the top corner
}  // namespace gem_look

void BuildGemPanel(Object& canvas) {
    using namespace gem_look;
    Object& host = kit::Element(canvas, "GemPanel", PILL_SIZE).Host();
    host.Get<RectTransform>()->anchoredPosition = PLACE;
    kit::Picture(host, "Pill", "pill-button", kit::Ink().WithAlpha(0.72f), PILL_SIZE);
    Object& gem = kit::Picture(host, "Gem", "gem", Color{1, 1, 1, 1}, Vec2{GEM_SIZE}).Host();
    gem.Get<RectTransform>()->anchoredPosition = {-PILL_SIZE.x / 2 + 16, 0};
    Text& number = kit::Words(host, "Number", "0", 40, kit::Paper(), 4);
    number.Host().Get<RectTransform>()->anchoredPosition = {24, 0};
    auto& panel = host.Add<GemPanel>();
    panel.HideWithAnimation = false;
    panel.gemText = number;
    ApplyPanelFlags(panel);
    host.SetActive(false);
}

}  // namespace knickets::scenery
