#pragma once
// The pieces the stationery shop's scene is built from, in the kit's words: the templates of its lists
// and stickers, the side list, and the picture. The scene file puts them together and wires them up.
#include "engine/core/math.hpp"
#include "engine/scene/scene.hpp"
#include "minigames/puzzle/sticker_editor/sticker_list_populators.hpp"

namespace engine {
class Object;
}

namespace knickets::stationery_shop {

class StationeryShopController;

inline constexpr engine::Vec2 FIGURE_ITEM_SIZE{120, 144};  // interface units
inline constexpr engine::Vec2 EMOTE_ITEM_SIZE{120, 120};
inline constexpr engine::Vec2 LIST_BUTTON_SIZE{244, 96};
inline constexpr engine::Vec2 MENU_BUTTON_SIZE{244, 132};
inline constexpr engine::Vec2 BACKGROUND_CARD_SIZE{240, 180};
inline constexpr float PICTURE_ASPECT = 4.f / 3;

engine::TemplateBuilder KnicketStickerTemplate();
engine::TemplateBuilder EmoteStickerTemplate();
engine::TemplateBuilder DraggedIconTemplate();
ListTemplate KnicketItemTemplate(const engine::TemplateBuilder& icon);
ListTemplate EmoteItemTemplate(const engine::TemplateBuilder& icon, bool textPack);
engine::TemplateBuilder ListButtonTemplate(bool withPackIcon);
engine::TemplateBuilder BrushButtonTemplate();
engine::TemplateBuilder BackgroundCardTemplate(engine::Vec2 size);
engine::TemplateBuilder GalleryCardTemplate(engine::Vec2 size);

/// One of the main menu's big buttons; `term` is its label.
engine::Object& MenuButton(engine::Object& parent, const std::string& name, const std::string& term,
                           const std::string& picture, engine::Color tone);
/// A list in the side list's window: its children in a column, or in a grid of two.
engine::Object& SideListContent(engine::Object& window, const std::string& name, bool grid, engine::Vec2 cell);

}  // namespace knickets::stationery_shop
