#pragma once
// The kit's buttons: a tinted, glossy shape with a white rim and an icon or a label. They squash when
// pressed and spring back on release, and tap when they click.
//
//   kit::RoundButton(row, "Quit", "house", Tone::Peach).OnClickHandler().Add(panel, &PausePanel::Quit);
#include <memory>
#include <string>

#include "framework/controls/better_button.hpp"
#include "scenery/kit/palette.hpp"

namespace engine {
class AnimatorController;
class Object;
}  // namespace engine

namespace knickets::kit {

/// Across a round button, and tall a pill, in interface units: a child's fingertip at 1280x720.
inline constexpr float ROUND_BUTTON_SIZE = 96;
inline constexpr float PILL_BUTTON_HEIGHT = 88;

/// The press, release, pulse and rest every kit button plays; made once, shared by all.
std::shared_ptr<const engine::AnimatorController> ButtonController();

/// A round button showing `icon`: a white glyph ("Interface/glyph-<icon>.png") when there is one, else
/// the coloured picture "Interface/<icon>.png".
BetterButton& RoundButton(engine::Object& parent, const std::string& name, const std::string& icon,
                          Tone tone = Tone::Sky, float size = ROUND_BUTTON_SIZE);
/// A pill button `width` wide with the words of `term`, and `icon` before them; either may be empty.
BetterButton& PillButton(engine::Object& parent, const std::string& name, const std::string& term, Tone tone,
                         float width = 280, const std::string& icon = "");

}  // namespace knickets::kit
