#pragma once
// The quest screen: a tabbed panel with the quests, the trophies and the event's walk.
#include "framework/panels/tab_panel.hpp"

namespace knickets {

class QuestPanel : public TabPanel {
public:
    engine::Ref<engine::Object> closeButton;  // set when the panel is built

    /// Closes the panel and tells the tutorial, which may be waiting for it.
    void Close() override;
    void OnShow() override;
};

}  // namespace knickets
