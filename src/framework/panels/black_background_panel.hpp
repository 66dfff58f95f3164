#pragma once
// A full-screen dark backdrop behind a dialog that must be answered. Showing it frees the interface lock,
// so the dialog in front can be used.
#include "framework/panels/panel.hpp"

namespace knickets {

class BlackBackgroundPanel : public Panel {
public:
    void OnShow() override;
};

}  // namespace knickets
