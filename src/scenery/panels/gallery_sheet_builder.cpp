// The desktop's photo gallery: the pictures of the gallery folder as cards on a pop-up, newest first.
#include "scenery/panels/gallery_sheet_builder.hpp"

#include <algorithm>

#include "engine/render/image.hpp"
#include "engine/render/sprites.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/permissions/gallery_sheet.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/grid.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

using namespace engine;

namespace {
constexpr Vec2 GALLERY_CARD{900, 560};
constexpr Vec2 GALLERY_WINDOW{840, 380};
constexpr Vec2 GALLERY_CELL{196, 150};
constexpr int GALLERY_COLUMNS = 4;
constexpr int THUMBNAIL_SIDE = 256;  // pixels: a photo is shrunk to this for its card

/// A small copy of the picture for its card, so a grid of photos costs little to draw.
SpriteRef Thumbnail(const std::string& file) {
    const auto picture = Image::Load(file);
    // A file that can't be read, or holds no pixels, gives a null sprite; its card is still made.
    if (!picture || picture->Empty()) return nullptr;
    // Whole-number division: a 4000 by 3000 photo gets step 15 and becomes 266 by 200. A longer
    // side under 512 gives step 1 and keeps its size.
    const int step = std::max(1, std::max(picture->width, picture->height) / THUMBNAIL_SIDE);
    // At least one pixel each way: a 5000 by 10 strip has step 19, and 10 / 19 would be 0.
    Image small(std::max(1, picture->width / step), std::max(1, picture->height / step));
    // Takes one pixel out of each step by step block without blending. The sizes were rounded
    // down, so x * step and y * step stay inside the picture.
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x) small.Set(x, y, picture->At(x * step, y * step));
    return Sprites::FromTexture(Texture::Create(small));
}

// Makes one card and hands it back with a button that has no click handler yet.
Object& GalleryCard(Object& grid, const std::string& file) {
    UiImage& card = kit::Picture(grid, "Photo", "card", kit::Paper(), GALLERY_CELL);
    card.raycastTarget = true;
    card.Host().Add<BetterButton>();
    // 16 units less than the cell each way, 180 by 134, so the card shows as a border round the
    // photo.
    UiImage& photo = kit::Picture(card.Host(), "Picture", "card", Color{1, 1, 1, 1}, GALLERY_CELL - Vec2{16});
    photo.type = UiImage::Type::Simple;
    photo.preserveAspect = true;
    photo.SetSprite(Thumbnail(file));
    return card.Host();
}
}  // namespace

GallerySheet& BuildGallerySheet(Object& canvas) {
    auto [sheet, card] = kit::Popup<GallerySheet>(canvas, "GallerySheet/Title", kit::Tone::Grape, GALLERY_CARD);
    ApplyPanelFlags(sheet);
    // Four cells of 196 take 784 of the window's 840 units, which leaves 56 for gaps.
    Object& grid = kit::Grid(card, GALLERY_WINDOW, GALLERY_COLUMNS, GALLERY_CELL);
    sheet.grid = &grid;
    // The note hangs on the grid's parent, since as a child of the grid it would be laid out like
    // a card.
    Text& empty = kit::Label(*grid.Parent(), "GallerySheet/Empty");
    sheet.emptyNote = &empty.Host();
    // No cards are made here: the sheet gets the function and the grid to put them in.
    sheet.makeCard = GalleryCard;
    Object& footer = kit::Footer(card);
    kit::RoundButton(footer, "Cross", "cross", kit::Tone::Peach).OnClickHandler().Add(sheet, &GallerySheet::Cancel);
    return sheet;
}

}  // namespace knickets::scenery
