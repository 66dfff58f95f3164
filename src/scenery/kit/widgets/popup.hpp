#pragma once
// A pop-up: a panel over a dimmed backdrop, with a card that springs in and squashes away, and a
// ribbon across its top edge with the title.
//
//   auto [panel, card] = kit::Popup<PausePanel>(canvas, "PausePanel/Title", Tone::Sky);
//   auto& row = kit::Row(card);
#include <memory>
#include <string>

#include "engine/core/math.hpp"
#include "engine/scene/object.hpp"
#include "scenery/kit/palette.hpp"

namespace engine {
class AnimatorController;
}

namespace knickets {
class Panel;
}

namespace knickets::kit {

inline constexpr engine::Vec2 POPUP_CARD_SIZE{720, 440};  // interface units at 1280x720

/// The card pops in over these seconds, and away over the hide's.
inline constexpr float POPUP_IN_SECONDS = 0.34f;
inline constexpr float POPUP_OUT_SECONDS = 0.22f;

/// "Shown", which pops the card in, and "Hiding" on the trigger "Hide", which completes the panel's hide.
std::shared_ptr<const engine::AnimatorController> PopupController();

/// The panel's object under `canvas`, named after the first part of the title's term, with its backdrop,
/// card, ribbon and animator; returns the card, which lays its children out in a column.
engine::Object& PopupFrame(engine::Object& canvas, const std::string& titleTerm, Tone tone, engine::Vec2 size);

/// A row of buttons lying across the card's bottom edge, half over it, as pop-ups end.
engine::Object& Footer(engine::Object& card);

/// Gives a pop-up's panel its pop sounds and its animator.
void PreparePanel(Panel& panel);

template <class T>
struct PopupParts {
    T& panel;
    engine::Object& card;
};

/// A pop-up panel of kind T, hidden until the panel manager shows it.
template <class T>
PopupParts<T> Popup(engine::Object& canvas, const std::string& titleTerm, Tone tone = Tone::Sky,
                    engine::Vec2 size = POPUP_CARD_SIZE) {
    engine::Object& card = PopupFrame(canvas, titleTerm, tone, size);
    engine::Object& host = *card.Parent();
    T& panel = host.Add<T>();
    PreparePanel(panel);
    return {panel, card};
}

}  // namespace knickets::kit
