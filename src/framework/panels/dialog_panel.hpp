#pragma once
// The game's one dialog: every message, question, error and "please wait" notice goes through
// ShowDialog. Shown again while it is up, it changes its words, buttons and actions in place.
#include <functional>
#include <string>

#include "engine/text/text.hpp"
#include "framework/panels/panel.hpp"

namespace knickets {

class DialogPanel : public Panel {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> bodyText;
    engine::Ref<engine::Object> yesButton;  // the tick; its press is bound to OnTickPressed
    engine::Ref<engine::Object> noButton;   // the cross; its press is bound to OnClosePressed
    engine::Ref<engine::Object> buttonParent;
    engine::Ref<engine::Object> progressSpinner;
    std::function<void()> onCloseAction;
    std::function<void()> onTickAction;

    /// Fills and shows the dialog; either action may be empty. Callers pass translated texts.
    void ShowDialog(const std::string& title, const std::string& body, std::function<void()> onTickPressed,
                    std::function<void()> onClosePressed, PanelShowType showType, engine::TextAlign textAlignment,
                    bool showTick, bool showClose, bool showProgressSpinner);
    void SetText(const std::string& title, const std::string& body, engine::TextAlign textAlignment);

    /// The action of the button pressed runs; both are then forgotten and the dialog hides.
    void OnTickPressed();
    void OnClosePressed();

    /// The back key: the cross if it is shown, else the tick; a notice without buttons ignores it.
    void Close() override;
    void OnShow() override;

private:
    void Answer(std::function<void()> action);
};

}  // namespace knickets
