#pragma once
// The one table of how every kind of panel behaves: how it shows among the others, whether it stops
// time, whether the back key can close it, whether the town may scroll under it, and what it draws
// over. Each builder applies its kind's row; a kind missing from the table is a build error report.
#include <span>
#include <string_view>

#include "framework/core/type_name.hpp"
#include "framework/panels/panel.hpp"

namespace knickets::scenery {

struct PanelRow {
    std::string_view kind;  // the panel's class name
    PanelFlags flags;
};

std::span<const PanelRow> PanelTable();
/// The row of a kind, or null (logged as an error) for a kind the table lacks.
const PanelFlags* PanelFlagsFor(std::string_view kind);

template <class T>
void ApplyPanelFlags(T& panel) {
    if (const PanelFlags* flags = PanelFlagsFor(ShortTypeName<T>())) panel.ApplyFlags(*flags);
}

}  // namespace knickets::scenery
