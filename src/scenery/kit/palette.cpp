/*
 * Keeps the kit's colours as hex values: Colours looks a tone up in one shared table, and the
 * other functions each return a fixed colour.
 */
#include "scenery/kit/palette.hpp"

#include <array>

namespace knickets::kit {

using engine::Color;

const ToneColours& Colours(Tone tone) {
    // Rows follow the order of the Tone enum, whose value is the index: Lemon is 3 and picks the
    // fourth row. A new tone needs a row at its own place and a larger array size.
    static const std::array<ToneColours, 6> tones = {{
        {Color::Hex("#ff6fae"), Color::Hex("#d9448a"), Color::Hex("#ffd6e8")},  // pink
        {Color::Hex("#4fd6b0"), Color::Hex("#26a987"), Color::Hex("#d2f7ea")},  // mint
        {Color::Hex("#56c2ff"), Color::Hex("#2b93d6"), Color::Hex("#d5efff")},  // sky
        {Color::Hex("#ffd04a"), Color::Hex("#e0a11c"), Color::Hex("#fff3c4")},  // lemon
        {Color::Hex("#a980f0"), Color::Hex("#7d55c7"), Color::Hex("#e9dcff")},  // grape
        {Color::Hex("#ff9b6a"), Color::Hex("#db6f3e"), Color::Hex("#ffe1cf")},  // peach
    }};
    // The table is static, so the reference stays valid after the call.
    return tones[static_cast<size_t>(tone)];
}

Color Ink() {
    return Color::Hex("#4a2560");
}
Color Paper() {
    return Color::Hex("#fffaf0");
}
Color SkyBlue() {
    return Color::Hex("#7fd3ff");
}
Color Leaf() {
    return Color::Hex("#5cc97a");
}

Color Silhouette() {
    return Color::Hex("#d9c8f5");
}

}  // namespace knickets::kit
