/*
 * Lays the figures out in list order on a paper-coloured grid, thirteen to a row, each on a card
 * with its small picture, its id and name, and its rarity. The small pictures are read back from
 * the assets folder, so they have to be baked before this runs. One cairo context serves the whole
 * sheet and is destroyed before the PNG is saved.
 */
#include "contact_sheet.hpp"

#include "canvas.hpp"
#include "figure_painter.hpp"
#include "figure_sheet.hpp"

namespace bake {

namespace {
constexpr int COLUMNS = 13;
constexpr int CELL = 160;
// The size the centring assumes; the picture is drawn unscaled, so this has to match the small
// pictures.
constexpr int PICTURE = 128;
constexpr int CAPTION = 26;
constexpr Rgba CARD = Rgb(0xffd6e8);
constexpr Rgba PAPER = Rgb(0xfffaf0);
constexpr Rgba INK = Rgb(0x4a2560);
}  // namespace

void WriteContactSheet(const std::vector<FigureRow>& figures, const std::filesystem::path& assets,
                       const std::filesystem::path& file) {
    // Rounds up, so 14 figures take 2 rows. An empty list gives 0, and the max below keeps the
    // sheet one row high.
    const int rows = (static_cast<int>(figures.size()) + COLUMNS - 1) / COLUMNS;
    Canvas sheet(COLUMNS * CELL, std::max(1, rows) * (CELL + CAPTION));
    cairo_t* cr = sheet.Draw();
    cairo_set_source_rgb(cr, PAPER.r, PAPER.g, PAPER.b);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 12);
    for (size_t i = 0; i < figures.size(); ++i) {
        const FigureRow& desc = figures[i];
        const int x = static_cast<int>(i % COLUMNS) * CELL;
        const int y = static_cast<int>(i / COLUMNS) * (CELL + CAPTION);
        cairo_set_source_rgb(cr, CARD.r, CARD.g, CARD.b);
        cairo_rectangle(cr, x + 4, y + 4, CELL - 8, CELL + CAPTION - 8);
        cairo_fill(cr);
        const Canvas picture = Canvas::LoadPng(FilesOf(assets, desc.id).small);
        cairo_set_source_surface(cr, picture.Surface(), x + (CELL - PICTURE) / 2.0, y + 10);
        cairo_paint(cr);
        const std::string caption = desc.id + " " + desc.name;
        cairo_text_extents_t extents;
        cairo_text_extents(cr, caption.c_str(), &extents);
        cairo_set_source_rgb(cr, INK.r, INK.g, INK.b);
        // Text is placed by its baseline. The two captions sit 156 and 172 pixels down the cell,
        // inside the card, which ends at 182.
        cairo_move_to(cr, x + (CELL - extents.width) / 2, y + PICTURE + 28);
        cairo_show_text(cr, caption.c_str());
        const std::string rarity = desc.rarity;
        cairo_text_extents(cr, rarity.c_str(), &extents);
        cairo_move_to(cr, x + (CELL - extents.width) / 2, y + PICTURE + 44);
        cairo_show_text(cr, rarity.c_str());
    }
    cairo_destroy(cr);
    sheet.MarkDirty();
    sheet.SavePng(file);
}

}  // namespace bake
