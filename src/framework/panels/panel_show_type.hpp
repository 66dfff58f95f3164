#pragma once
// How a panel sits among the others that are up.
//  Normal            an ordinary screen: showing it hides the other listed screens
//  AlwaysShow        a permanent element (a HUD): shown by every reload, hidden by nobody, deaf to Hide
//  EnabledButHidden  a Normal one whose object stays active while hidden
//  Modal             a pop-up over the rest: hides nothing, brings nothing back, never stops time
#include <array>
#include <cstdint>

#include "framework/core/enum_names.hpp"

namespace knickets {

enum class PanelShowType : int32_t {
    Normal = 0,
    AlwaysShow = 1,
    EnabledButHidden = 2,
    Modal = 3,
};

template <>
struct EnumTable<PanelShowType> {
    using S = PanelShowType;
    static constexpr std::array entries{EnumEntry{S::Normal, "Normal"}, EnumEntry{S::AlwaysShow, "AlwaysShow"},
                                        EnumEntry{S::EnabledButHidden, "EnabledButHidden"},
                                        EnumEntry{S::Modal, "Modal"}};
    static_assert(Ascending(entries));
};

}  // namespace knickets
