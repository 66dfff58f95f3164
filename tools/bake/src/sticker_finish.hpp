#pragma once
// What makes a painted figure a sticker: a rim around its outline, and a finish that shows its rarity.
#include <string>

#include "canvas.hpp"

namespace bake {

enum class Finish { Plain, Sparkle, Pearl, Gold, PearlGold };

/// The finish that a rarity wears; an unknown rarity wears none.
Finish FinishFor(const std::string& rarity);

/// Puts a rim `width` pixels wide under the picture's outline: white, or gold or pearl for those finishes.
void AddStickerEdge(Canvas& picture, double width, Finish finish);
/// A pearly sheen over the opaque part of `body`, drawn onto `picture`.
void AddPearlSheen(Canvas& picture, const Canvas& body);
/// Four-pointed sparkles around the figure, in the picture's margins; `seed` spreads them differently per figure.
void AddSparkles(Canvas& picture, int count, unsigned seed, Finish finish);

/// The shape alone in one soft colour, for a figure not found yet.
Canvas Silhouette(const Canvas& picture, Rgba colour);

}  // namespace bake
