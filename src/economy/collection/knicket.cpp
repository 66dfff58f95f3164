/*
 * Derives a figure's title colour, picture paths and log text from its catalogue fields, changing
 * nothing.
 */
#include "economy/collection/knicket.hpp"

namespace knickets {

engine::Color Knicket::GetRarityColor() const {
    // Rarities are compared exactly, capitals included, so "rare" would fall through to the common
    // colour.
    if (Rarity == RARITY_RARE) return {0.37f, 0.80f, 0.16f, 1};
    if (Rarity == RARITY_ULTRA_RARE) return {0.91f, 0.09f, 0.40f, 1};
    if (Rarity == RARITY_LIMITED_EDITION) return {0.91f, 0.69f, 0.23f, 1};
    if (Rarity == RARITY_SPECIAL_EDITION) return {0.12f, 0.65f, 0.90f, 1};
    if (Rarity == RARITY_GLIMMIE_EXCLUSIVE) return {0.00f, 0.71f, 0.67f, 1};
    return {0.30f, 0.14f, 0.42f, 1};  // Common, and anything the catalogue misspells
}

std::string Knicket::DiscoveredImagePath(ImageSize size) const {
    // Small pictures of "2-074" give "Knickets/Discovered/128/2-074": the folder already ends in a
    // slash, and no extension is added.
    return (size == ImageSize::Small ? KnicketPaths::DiscoveredImage128 : KnicketPaths::DiscoveredImage256) + KnicketId;
}

std::string Knicket::UndiscoveredImagePath() const {
    return KnicketPaths::UndiscoveredImage + KnicketId;
}

std::string Knicket::ToString() const {
    return "KNICKET: Name = " + Name + ", KnicketId = " + KnicketId + ", Team " + Team;
}

}  // namespace knickets
