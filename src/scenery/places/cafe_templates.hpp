#pragma once
// What the cafe copies into its room: a template for every piece of furniture in the catalogue
// ("FurniturePrefabs/" + id), for every doll ("CafeGlimmies/" + name) and for the figures that stand
// about ("CafeKnickets/" + id); and the pictures of the furniture for the panels.
#include <string>
#include <vector>

namespace knickets::scenery {

inline constexpr const char* CAFE_GLIMMIE_PATH = "CafeGlimmies/";
inline constexpr const char* CAFE_KNICKET_PATH = "CafeKnickets/";

/// The dolls that can live in the cafe, by name.
const std::vector<std::string>& CafeDollNames();
/// The figures that can stand in the cafe, by id.
const std::vector<std::string>& CafeFigureIds();
void RegisterCafeTemplates();

}  // namespace knickets::scenery
