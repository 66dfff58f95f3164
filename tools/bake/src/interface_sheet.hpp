#pragma once
// The interface's pictures (content/interface/pictures.tsv): each from the icon set or from our own drawing
// in content/svg/, at a size, in a colourway, with an optional nine-slice border.
#include <filesystem>
#include <string>
#include <vector>

#include "figure_sheet.hpp"

namespace bake {

struct InterfacePicture {
    std::string name;               // the sprite's name in the atlas
    std::string icon;               // from the icon set, or
    std::filesystem::path drawing;  // our own SVG
    float hue = 0;
    int size = 128;
    int border[4] = {0, 0, 0, 0};
    std::string file;
    int line = 0;
};

std::vector<InterfacePicture> ReadInterfaceSheet(const std::filesystem::path& sheet,
                                                 const std::filesystem::path& drawings, const IconKnown& iconKnown);

/// Draws the picture and writes it to Interface/<name>.png.
/// Pictures that load on their own rather than from an atlas (the sticker editor's): `name` is the path
/// under the assets folder, without ".png".
std::filesystem::path LooseFile(const std::filesystem::path& assets, const std::string& name);
void BakeLoosePicture(const InterfacePicture& picture, const std::string& document,
                      const std::filesystem::path& assets);
void BakeInterfacePicture(const InterfacePicture& picture, const std::string& document,
                          const std::filesystem::path& assets);
std::filesystem::path InterfaceFile(const std::filesystem::path& assets, const std::string& name);

}  // namespace bake
