#pragma once
// The cards of the store: a chunky tile with a heap of what it holds, how many, and its price on a pill.
// The whole tile is the button, so a small finger cannot miss it.
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/object.hpp"
#include "scenery/kit/palette.hpp"

namespace engine {
class Text;
}

namespace knickets::scenery {

inline constexpr engine::Vec2 STORE_CARD_SIZE{176, 280};

struct CardLook {
    std::string icon;     // an interface picture: "gem", "key", "blind-box" ...
    int heap = 1;         // how many of it to pile up, for a bigger pack
    std::string amount;   // big words under the heap: "110", "x10"
    std::string caption;  // a term under the amount; may be empty
    kit::Tone tone = kit::Tone::Sky;
    std::string priceIcon;  // before the price: "gem" for a box bought with gems
    bool best = false;      // a star in the corner for the biggest pack
};

struct CardParts {
    engine::Object& tile;
    engine::Text& price;
};

/// The tile, without its button.
CardParts CardTile(engine::Object& parent, const std::string& name, const CardLook& look,
                   engine::Vec2 size = STORE_CARD_SIZE);
/// The press and release that every kit button plays, for a tile about to get its button.
void AnimateLikeAButton(engine::Object& tile);
engine::ClipPtr CardTapSound();

/// Makes the tile a button of kind B (a product, a box for gems).
template <class B>
B& CardButton(engine::Object& tile) {
    AnimateLikeAButton(tile);
    B& button = tile.Add<B>();
    button.clickSound = CardTapSound();
    return button;
}

}  // namespace knickets::scenery
