#pragma once
// One collectible figure as the catalogue lists it. Read once at start and never changed.
#include <string>

#include "engine/core/math.hpp"

namespace knickets {

/// Where the figure pictures live among the shipped assets; a figure's id follows the folder.
struct KnicketPaths {
    static constexpr const char* DiscoveredImage256 = "Knickets/Discovered/";
    static constexpr const char* DiscoveredImage128 = "Knickets/Discovered/128/";
    static constexpr const char* UndiscoveredImage = "Knickets/Undiscovered/";
};

struct Knicket {
    static constexpr const char* RARITY_COMMON = "Common";
    static constexpr const char* RARITY_RARE = "Rare";
    static constexpr const char* RARITY_ULTRA_RARE = "Ultra Rare";
    static constexpr const char* RARITY_LIMITED_EDITION = "Limited Edition";
    static constexpr const char* RARITY_SPECIAL_EDITION = "Special Edition";
    static constexpr const char* RARITY_GLIMMIE_EXCLUSIVE = "Glimmie Exclusive";
    /// Every doll exclusive sits in this team.
    static constexpr const char* EXCLUSIVE_TEAM = "Glimmies Exclusive";

    enum class ImageSize { Large = 0, Small = 1 };

    std::string Name;
    std::string KnicketId;  // "2-074": season digit, hyphen, three digits
    std::string Team;
    std::string Rarity;
    int Season = 0;
    std::string Glimmie;  // the doll of a doll exclusive, else empty

    /// The colour that names and titles of this rarity are written in.
    engine::Color GetRarityColor() const;
    std::string DiscoveredImagePath(ImageSize size) const;
    std::string UndiscoveredImagePath() const;
    std::string ToString() const;

    bool operator==(const Knicket& other) const = default;
};

}  // namespace knickets
