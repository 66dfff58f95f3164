/*
 * Shows account messages and the loading popup through the shared panels, turning localization
 * terms into text on the way. If a panel cannot be found, the call does nothing beyond an error in
 * the log for messages.
 */
#include "progression/account/account_dialogs.hpp"

#include "framework/core/qf_log.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/dialog_panel.hpp"
#include "framework/panels/loading_popup_panel.hpp"
#include "framework/panels/panel_manager.hpp"

namespace knickets::account {

namespace {
template <class T>
T* Find() {
    const PanelManager* panels = PanelManager::Instance();
    return panels ? panels->GetPanel<T>() : nullptr;
}
}  // namespace

// Without a dialog onTick is never run, so a caller must not count on it to carry on. A term with
// no translation shows as empty text.
void ShowTitledMessage(const std::string& titleTerm, const std::string& bodyTerm, std::function<void()> onTick) {
    DialogPanel* dialog = Find<DialogPanel>();
    if (!dialog) {
        QFLog::LogError("No dialog to say " + bodyTerm);
        return;
    }
    const std::string title = titleTerm.empty() ? "" : Localization::Get(titleTerm).value_or("");
    dialog->ShowDialog(title, Localization::Get(bodyTerm).value_or(""), std::move(onTick), {}, PanelShowType::Modal,
                       engine::TextAlign::Center, true, false, false);
}

void ShowBindingMessage(const std::string& titleTerm, const std::string& bodyTerm, std::function<void()> onTick) {
    ShowTitledMessage(titleTerm, bodyTerm, std::move(onTick));
    DialogPanel* dialog = Find<DialogPanel>();
    if (!dialog) return;
    // The back key leaves this dialog up until its own tick has been pressed.
    static bool binding = false;
    binding = true;
    // The guard stays registered, so the flag decides whether it holds. While the flag is set it
    // covers whichever DialogPanel is on top; hiding the dialog clears it, and later plain
    // messages close with the back key again.
    PanelManager::SetBackKeyGuard("BindingMessage", [](const Panel& last) {
        return binding && dynamic_cast<const DialogPanel*>(&last) != nullptr;
    });
    dialog->hideAction = [] { binding = false; };
}

void ShowMessage(const std::string& term, std::function<void()> onTick) {
    ShowTitledMessage("", term, std::move(onTick));
}

void ShowLoading(const std::string& words) {
    if (LoadingPopupPanel* loading = Find<LoadingPopupPanel>()) loading->Show(words);
}

void HideLoading() {
    if (LoadingPopupPanel* loading = Find<LoadingPopupPanel>()) loading->Hide(true);
}

}  // namespace knickets::account
