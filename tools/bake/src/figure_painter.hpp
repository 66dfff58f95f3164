#pragma once
// Brings an icon to life as a collectible figure: colourway, face, limbs, sticker rim and rarity finish.
#include <array>
#include <filesystem>
#include <string>

#include "canvas.hpp"
#include "figure_row.hpp"

namespace bake {

/// Output sizes, in pixels.
constexpr int FIGURE_LARGE = 512;
constexpr int FIGURE_SMALL = 128;
constexpr int FIGURE_SILHOUETTE = 256;

struct FigurePictures {
    Canvas large{FIGURE_LARGE, FIGURE_LARGE};
    Canvas small{FIGURE_SMALL, FIGURE_SMALL};
    Canvas silhouette{FIGURE_SILHOUETTE, FIGURE_SILHOUETTE};
    // For figures that act: the parts of the shared rig. Body and faces are cut from the large picture's
    // frame at their boxes (x, y, width, height on it); both faces share one box.
    Canvas body{1, 1}, face{1, 1}, faceBlink{1, 1}, arm{1, 1}, foot{1, 1};
    std::array<int, 4> bodyBox{}, faceBox{};
    std::string rig;  // JSON: where the face, shoulders and hips are
};

/// Paints one figure from the icon's SVG document.
FigurePictures PaintFigure(const FigureRow& desc, const std::string& iconDocument);

/// The files a figure is written to, below the assets folder.
struct FigureFiles {
    std::filesystem::path large, small, silhouette, rigFolder;
};
FigureFiles FilesOf(const std::filesystem::path& assets, const std::string& id);

/// Paints the figure and writes its pictures (and its rig parts when it acts).
void BakeFigure(const FigureRow& desc, const std::string& iconDocument, const std::filesystem::path& assets);

}  // namespace bake
