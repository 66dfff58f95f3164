#pragma once
// Panels that the HUD opens but does not otherwise know, found by their kind's plain name.
#include <string_view>

namespace knickets {

class Panel;

/// The first loaded panel of that kind, or null.
Panel* FindPanelOfKind(std::string_view kind);
/// Shows it; logs, as the panel manager does, when there is none.
void ShowPanelOfKind(std::string_view kind);
/// Hides it and takes it off the active list, when it is loaded.
void HidePanelOfKind(std::string_view kind);

}  // namespace knickets
