#pragma once
// A notice shown while a request or a code check runs. Callers pass the words already translated and
// close it with PanelManager::HidePanel<LoadingPopupPanel>(). Shown without words, it closes again.
#include <string>

#include "engine/text/text.hpp"
#include "framework/panels/panel.hpp"

namespace knickets {

class LoadingPopupPanel : public Panel {
public:
    engine::Ref<engine::Text> loadingText;
    std::string loadingTextTerm;  // the words shown now

    using Panel::Show;
    void Show(const std::string& text);

    void OnShow() override;
    void OnHide() override;
};

}  // namespace knickets
