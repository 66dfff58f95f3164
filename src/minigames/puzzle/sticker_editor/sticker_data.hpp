#pragma once
// What the stationery shop offers, read from its sheets: the sticker packs, the brushes and the
// backgrounds. Pictures are found by path: "Stickers/<pack id>/<sticker id>", "Backgrounds/<name>".
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace knickets::stationery_shop {

struct StickerCollection;

struct StickerDef {
    std::string id;
    std::string category;  // sorts the pack's list
    std::string packName;
    bool alwaysUnlocked = false;

    std::string GetPath(const StickerCollection& pack) const;
};

struct StickerCollection {
    static constexpr const char* TEXT_PACK = "stickers_text";

    std::string assetName;  // what the pack is loaded by; may differ from its id
    std::string id;         // its title, the folder of its pictures and the first part of its lock keys
    int orderInList = 0;
    std::string iapId;  // sells the whole pack; empty: nothing to buy
    std::string packIcon;
    std::vector<StickerDef> stickers;

    /// "EmotePacks/<name>": the pack loaded by that name, or none.
    static std::optional<StickerCollection> Load(const std::string& assetName);
    /// Every pack, in the sheet's order.
    static std::vector<StickerCollection> LoadAll();
};

struct StickerPackDef {
    std::string id, displayName;
};

/// The packs' stickers by category and the pack names seen, built when it wakes.
class StationeryShopStickerPackManager : public engine::Component {
public:
    std::vector<StickerCollection> collections;
    std::map<std::string, StickerPackDef> stickerPacks;
    std::map<std::string, std::vector<StickerDef>> stickerCategories;

    void Build();
    void Wake() override { Build(); }
};

/// One brush: how its stroke looks. A stroke drops a particle every `spacing` units of travel.
struct BrushEffect {
    std::string picture;  // empty: a soft round dot
    engine::Color from{1, 1, 1, 1}, to{1, 1, 1, 1};
    float size = 24;    // interface units
    float spacing = 4;  // interface units
    float spread = 0;   // how far a particle drifts from the finger, interface units
};

struct BrushDef {
    std::string id;
    BrushEffect effect;
    std::string buttonImage;
    bool alwaysUnlocked = false;
};

struct BrushesCollection {
    std::string id;
    std::string iapId;
    std::vector<BrushDef> brushes;

    /// The one brush asset, "Brushes".
    static BrushesCollection Load();
};

struct BackgroundDef {
    std::string id;
    std::string unlockID;   // empty: always shown
    std::string imageName;  // empty: never shown

    std::string Path() const { return "Backgrounds/" + imageName; }
    /// The small copy the lists show: the whole picture is loaded only once it is chosen.
    std::string ThumbnailPath() const { return "Backgrounds/Thumbnails/" + imageName; }
};

struct StationeryShopBackgrounds {
    std::vector<BackgroundDef> backgrounds;

    static StationeryShopBackgrounds Load();
};

}  // namespace knickets::stationery_shop
