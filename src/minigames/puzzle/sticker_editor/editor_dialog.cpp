/*
 * Shows a message in the shared dialog panel, at once if it is free. If the dialog is still
 * hiding, a routine on the owner looks again every frame and shows the message once the hide is
 * over or the longest wait has passed. With no dialog, the message is dropped.
 */
#include "minigames/puzzle/sticker_editor/editor_dialog.hpp"

#include "engine/core/log.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/component.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/dialog_panel.hpp"
#include "framework/panels/panel_manager.hpp"

namespace knickets::stationery_shop {

namespace {
constexpr float LONGEST_WAIT = 2;  // real seconds for the last dialog to go

DialogPanel* TheDialog() {
    const PanelManager* panels = PanelManager::Instance();
    return panels ? panels->GetPanel<DialogPanel>() : nullptr;
}

/// Still playing its hide: presented, but no longer among the panels shown.
bool Leaving(DialogPanel& dialog) {
    PanelManager* panels = PanelManager::Instance();
    return dialog.isBeingPresented && panels && panels->GetActivePanel() != &dialog;
}

void ShowNow(DialogPanel& dialog, const std::string& term, std::function<void()> onTick,
             std::function<void()> onClose) {
    // Read before onClose is moved from, since the moved function can no longer tell whether there
    // was one.
    const bool cross = static_cast<bool>(onClose);
    dialog.ShowDialog("", Localization::Get(term).value_or(""), std::move(onTick), std::move(onClose),
                      PanelShowType::Modal, engine::TextAlign::Center, true, cross, false);
}

// Takes its arguments by value: the routine outlives the call that started it, and references
// would dangle after the first wait.
engine::Routine ShowWhenFree(std::string term, std::function<void()> onTick, std::function<void()> onClose) {
    // Counts unscaled time, so a paused or slowed game does not stretch the wait.
    for (float waited = 0; waited < LONGEST_WAIT; waited += engine::Time::UnscaledDelta()) {
        DialogPanel* dialog = TheDialog();
        if (!dialog) co_return;
        if (!Leaving(*dialog)) break;
        co_await engine::wait::NextFrame{};
    }
    // Looked up afresh, as nothing found before a wait is kept. After a full wait the message is
    // shown even if the dialog is still leaving.
    if (DialogPanel* dialog = TheDialog()) ShowNow(*dialog, term, std::move(onTick), std::move(onClose));
}
}  // namespace

void ShowEditorDialog(engine::Component& owner, const std::string& term, std::function<void()> onTick,
                      std::function<void()> onClose) {
    DialogPanel* dialog = TheDialog();
    if (!dialog) {
        engine::Log::Error("No dialog to say " + term);
        return;
    }
    if (!Leaving(*dialog)) {
        ShowNow(*dialog, term, std::move(onTick), std::move(onClose));
        return;
    }
    owner.StartRoutine(ShowWhenFree(term, std::move(onTick), std::move(onClose)));
}

}  // namespace knickets::stationery_shop
