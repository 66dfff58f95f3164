/*
 * Turns the shop's sheets into the structs that describe its packs, brushes and backgrounds. Packs
 * join two sheets: every pack row gathers the sticker rows that name its asset, and asking for a
 * single pack still assembles them all. Brushes are read as raw text first, because their settings
 * lines have to be taken out before the columns are parsed. A sheet that cannot be loaded gives an
 * empty result instead of an exception. The pack manager then indexes the collections it holds by
 * category and pack name.
 */
#include "minigames/puzzle/sticker_editor/sticker_data.hpp"

#include <sstream>

#include "economy/data/content_sheet.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"

namespace knickets::stationery_shop {

namespace {
constexpr const char* PACKS_SHEET = "Stationery/packs.tsv";
constexpr const char* STICKERS_SHEET = "Stationery/stickers.tsv";
constexpr const char* BRUSHES_SHEET = "Stationery/brushes.tsv";
constexpr const char* BACKGROUNDS_SHEET = "Stationery/backgrounds.tsv";

/// "-" in a sheet leaves a cell empty.
std::string SheetCell(const ContentSheet& sheet, const ContentSheet::Row& row, const std::string& column) {
    std::string text = sheet.Cell(row, column);
    return text == "-" ? std::string() : text;
}

// Leading digits are enough for std::stoi, so "12a" gives 12; empty text, plain words and numbers
// too large for an int throw and give the fallback.
int SheetNumber(const std::string& text, int fallback = 0) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return fallback;
    }
}

float SheetDecimal(const std::string& text, float fallback) {
    try {
        return std::stof(text);
    } catch (const std::exception&) {
        return fallback;
    }
}

/// The sheet without its "@name value" lines.
std::string WithoutSheetSettings(const std::string& text) {
    std::istringstream in(text);
    std::string line, kept;
    while (std::getline(in, line))
        if (!line.starts_with("@")) kept += line + "\n";
    return kept;
}

/// The "@name value" lines above a sheet's columns.
std::string SheetSetting(const std::string& text, const std::string& name) {
    std::istringstream in(text);
    std::string line;
    // The tab belongs to the mark, so asking for "id" cannot match a longer name such as "@idle".
    // The first matching line wins, and a missing setting reads as empty.
    const std::string mark = "@" + name + "\t";
    while (std::getline(in, line))
        if (line.rfind(mark, 0) == 0) return line.substr(mark.size());
    return "";
}

std::vector<StickerCollection> ReadPacks() {
    std::vector<StickerCollection> packs;
    const auto sheet = ContentSheet::Load(PACKS_SHEET);
    const auto stickers = ContentSheet::Load(STICKERS_SHEET);
    // Both sheets are needed: with either one missing there are no packs at all, not packs without
    // stickers.
    if (!sheet || !stickers) return packs;
    for (const auto& row : sheet->Rows()) {
        StickerCollection pack;
        pack.assetName = SheetCell(*sheet, row, "asset");
        pack.id = SheetCell(*sheet, row, "id");
        pack.orderInList = SheetNumber(SheetCell(*sheet, row, "orderInList"));
        pack.iapId = SheetCell(*sheet, row, "iapId");
        pack.packIcon = SheetCell(*sheet, row, "packIcon");
        for (const auto& line : stickers->Rows()) {
            // Sticker rows name the pack's asset, while the packName stored below is the pack's
            // id. Sheet order is kept within the pack, and a sticker whose pack matches no row is
            // dropped.
            if (SheetCell(*stickers, line, "pack") != pack.assetName) continue;
            pack.stickers.push_back({SheetCell(*stickers, line, "id"), SheetCell(*stickers, line, "category"), pack.id,
                                     SheetCell(*stickers, line, "alwaysUnlocked") == "yes"});
        }
        packs.push_back(std::move(pack));
    }
    return packs;
}
}  // namespace

std::string StickerDef::GetPath(const StickerCollection& pack) const {
    // The folder comes from the pack handed in, not from packName: pack id "animals" and sticker
    // "cat" give "Stickers/animals/cat".
    return "Stickers/" + pack.id + "/" + id;
}

std::optional<StickerCollection> StickerCollection::Load(const std::string& assetName) {
    // The list is a temporary that lives as long as the loop, so the match can be moved out. With
    // duplicate names the first is returned.
    for (StickerCollection& pack : ReadPacks())
        if (pack.assetName == assetName) return std::move(pack);
    engine::Log::Error("No sticker pack EmotePacks/" + assetName);
    return std::nullopt;
}

std::vector<StickerCollection> StickerCollection::LoadAll() {
    return ReadPacks();
}

void StationeryShopStickerPackManager::Build() {
    // Cleared first, so that building again does not list every sticker twice. `collections` must
    // be filled beforehand; a pack without stickers gets no entry in stickerPacks.
    stickerPacks.clear();
    stickerCategories.clear();
    for (const StickerCollection& pack : collections)
        for (const StickerDef& sticker : pack.stickers) {
            stickerCategories[sticker.category].push_back(sticker);
            stickerPacks.try_emplace(sticker.packName, StickerPackDef{sticker.packName, sticker.packName});
        }
}

BrushesCollection BrushesCollection::Load() {
    BrushesCollection collection;
    const auto text = engine::Assets::Text(BRUSHES_SHEET);
    if (!text) {
        engine::Log::Error("No brushes");
        return collection;
    }
    collection.id = SheetSetting(*text, "id");
    collection.iapId = SheetSetting(*text, "iapId");
    const ContentSheet sheet = ContentSheet::Parse(WithoutSheetSettings(*text));
    for (const auto& row : sheet.Rows()) {
        BrushDef brush;
        brush.id = SheetCell(sheet, row, "id");
        brush.buttonImage = SheetCell(sheet, row, "button");
        brush.alwaysUnlocked = SheetCell(sheet, row, "alwaysUnlocked") == "yes";
        BrushEffect& e = brush.effect;
        e.picture = SheetCell(sheet, row, "picture");
        std::istringstream colours(SheetCell(sheet, row, "colours"));
        std::string first, second;
        colours >> first >> second;
        // The cell holds up to two colours parted by spaces. One colour serves for both ends, so
        // `from` must be set before `to`; an empty cell gives white throughout.
        e.from = engine::Color::Hex(first.empty() ? "#ffffff" : first);
        e.to = second.empty() ? e.from : engine::Color::Hex(second);
        // The struct's own defaults are the fallbacks: a "-" here leaves the size at 24.
        e.size = SheetDecimal(SheetCell(sheet, row, "size"), e.size);
        e.spacing = SheetDecimal(SheetCell(sheet, row, "spacing"), e.spacing);
        e.spread = SheetDecimal(SheetCell(sheet, row, "spread"), e.spread);
        collection.brushes.push_back(std::move(brush));
    }
    return collection;
}

StationeryShopBackgrounds StationeryShopBackgrounds::Load() {
    StationeryShopBackgrounds list;
    const auto sheet = ContentSheet::Load(BACKGROUNDS_SHEET);
    if (!sheet) return list;
    for (const auto& row : sheet->Rows())
        list.backgrounds.push_back(
            {SheetCell(*sheet, row, "id"), SheetCell(*sheet, row, "unlockID"), SheetCell(*sheet, row, "imageName")});
    return list;
}

}  // namespace knickets::stationery_shop
