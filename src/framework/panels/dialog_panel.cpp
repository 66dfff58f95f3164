#include "framework/panels/dialog_panel.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "engine/ui/rect_transform.hpp"

namespace knickets {

namespace {
void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
bool Shown(const engine::Ref<engine::Object>& object) {
    return object && object->ActiveSelf();
}
}  // namespace

void DialogPanel::ShowDialog(const std::string& title, const std::string& body, std::function<void()> onTickPressed,
                             std::function<void()> onClosePressed, PanelShowType showType,
                             engine::TextAlign textAlignment, bool showTick, bool showClose, bool showProgressSpinner) {
    SetShown(yesButton, showTick);
    SetShown(noButton, showClose);
    SetShown(progressSpinner, showProgressSpinner);
    SetShown(buttonParent, showTick || showClose);
    SetText(title, body, textAlignment);
    panelShowType = showType;
    onCloseAction = std::move(onClosePressed);
    onTickAction = std::move(onTickPressed);
    Show();  // a dialog already up only changes in place
}

void DialogPanel::SetText(const std::string& title, const std::string& body, engine::TextAlign textAlignment) {
    if (titleText) titleText->SetText(title);
    if (bodyText) {
        bodyText->alignment = textAlignment;
        bodyText->SetText(body);
    }
}

void DialogPanel::OnTickPressed() {
    Answer(onTickAction);
}

void DialogPanel::OnClosePressed() {
    Answer(onCloseAction);
}

void DialogPanel::Answer(std::function<void()> action) {
    // The action runs first; a dialog it opens again has its actions cleared and is hidden with this one.
    if (action) action();
    onTickAction = nullptr;
    onCloseAction = nullptr;
    Hide(true);
}

void DialogPanel::Close() {
    if (Shown(noButton))
        OnClosePressed();
    else if (Shown(yesButton))
        OnTickPressed();
}

void DialogPanel::OnShow() {
    Panel::OnShow();
    // The frame fits the new words before it is first drawn.
    if (Host().ChildCount() > 0)
        if (auto* frame = Host().Child(0).Get<engine::RectTransform>()) engine::LayoutRebuilder::ForceRebuild(*frame);
}

}  // namespace knickets
