/*
 * Stores the words before the deferred OnShow looks for them, and forgets them after each finished
 * hide.
 */
#include "framework/panels/loading_popup_panel.hpp"

#include "framework/core/qf_log.hpp"

namespace knickets {

void LoadingPopupPanel::Show(const std::string& text) {
    loadingTextTerm = text;
    if (loadingText) loadingText->SetText(text);
    // While the panel is already presented this returns early, so only the words change.
    Panel::Show();
}

void LoadingPopupPanel::OnShow() {
    Panel::OnShow();
    if (!loadingTextTerm.empty()) return;
    QFLog::Log("Loading Term Not Set");
    Close();
}

void LoadingPopupPanel::OnHide() {
    Panel::OnHide();
    loadingTextTerm.clear();  // a later show without words closes again
}

}  // namespace knickets
