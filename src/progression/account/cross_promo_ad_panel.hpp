#pragma once
// The screen while our promotion clip plays: the clip, full screen. A tap opens the promoted app's
// page; closing early counts as cancelled.
#include "framework/panels/panel.hpp"

namespace knickets {

class CrossPromoAdPanel : public Panel {
public:
    bool videoComplete = false;

    void OnShow() override { videoComplete = false; }
    /// The clip reached its end: the panel closes without cancelling it.
    void VideoComplete();
    void Close() override;
    /// A tap on the clip.
    void OnClick();
};

}  // namespace knickets
