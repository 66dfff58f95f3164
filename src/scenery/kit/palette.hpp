#pragma once
// The kit's colours. Every screen is made of six pastel tones, each with a main colour, a shade for
// edges and shadows and a tint for large calm areas; ink for outlines and text, paper for light areas.
// Nothing is black or plain grey.
#include "engine/core/math.hpp"

namespace knickets::kit {

enum class Tone { Pink, Mint, Sky, Lemon, Grape, Peach };

struct ToneColours {
    engine::Color main, shade, tint;
};

const ToneColours& Colours(Tone tone);
engine::Color Ink();
engine::Color Paper();
/// Sky behind the streets, and the grass of the hills beyond them.
engine::Color SkyBlue();
engine::Color Leaf();
/// A figure not yet found, as the book shows it: its shape in pale lilac.
engine::Color Silhouette();

}  // namespace knickets::kit
