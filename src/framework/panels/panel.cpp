/*
 * Carries a panel through showing and hiding, each in two halves. Show marks it presented and
 * AppearAtFrameEnd activates it; Hide reaches DidHide directly or through the animation, and
 * FinishHide then clears the mark, tells the manager, runs hideAction and calls OnHide. The
 * routines run on another component, because the panel's own object may be inactive, and hold a
 * Ref in case the panel is destroyed while they wait.
 */
#include "framework/panels/panel.hpp"

#include "framework/controls/ui_sound.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/panels/world_scroll_lock.hpp"
#include "framework/singleton/coroutine_helper.hpp"

namespace knickets {

void Panel::ApplyFlags(const PanelFlags& flags) {
    panelShowType = flags.showType;
    PauseTime = flags.pauseTime;
    ignoreBackButton = flags.ignoreBackButton;
    lockWorldScroll = flags.lockWorldScroll;
    drawOrder = flags.drawOrder;
    PlaceByDrawOrder();
}

void Panel::Show() {
    if (isBeingPresented) return;  // also while it still plays its hide
    isBeingPresented = true;
    if (!ignoreBackButton)
        if (PanelManager* manager = PanelManager::Instance()) manager->AddActivePanel(*this);
    WorldScrollLock::Apply(lockWorldScroll);
    // Each routine carries its own number: Show, Hide, Show in one frame starts routines 1 and 2,
    // and only 2 still matches showing_ at the frame's end.
    Runner().StartRoutine(AppearAtFrameEnd(this, ++showing_));
}

void Panel::Hide(bool removeActive) {
    WorldScrollLock::Apply(false);  // every hide frees the camera, even one that changes nothing else
    if (panelShowType == PanelShowType::AlwaysShow) return;
    // With false the panel keeps its place in the list, which is how AddActivePanel covers a panel
    // that is to come back later.
    if (removeActive)
        if (PanelManager* manager = PanelManager::Instance()) manager->RemoveActivePanel(*this);
    if (!Host().ActiveSelf()) {
        // Shown and hidden before it ever appeared: it never will.
        isBeingPresented = false;
        return;
    }
    UiSound::PlayOnce(disappearSound);
    engine::Animator* animator = panelAnimator.Get();
    // Without an initialised animator no hide state would run to call DidHide, and the hide would
    // never complete.
    if (HideWithAnimation && animator && animator->IsInitialised()) {
        animator->SetTrigger("Hide");  // the hide state's behaviour calls DidHide when it ends
        return;
    }
    DidHide();
}

void Panel::Close() {
    Hide(true);
}

void Panel::HideThenDo(std::function<void()> action) {
    hideAction = std::move(action);
    Hide(true);
}

void Panel::ForceHide() {
    Host().SetActive(false);
    isBeingPresented = false;
}

void Panel::DidHide() {
    if (panelShowType != PanelShowType::EnabledButHidden) Host().SetActive(false);
    Runner().StartRoutine(FinishHide(this));
}

void Panel::Wake() {
    panelAnimator = Host().Get<engine::Animator>();
}

engine::Routine Panel::AppearAtFrameEnd(engine::Ref<Panel> panel, int showing) {
    co_await engine::wait::EndOfFrame{};
    Panel* p = panel.Get();
    if (!p || !p->isBeingPresented || p->showing_ != showing) co_return;
    p->Host().SetActive(true);
    UiSound::PlayOnce(p->appearSound);
    p->OnShow();
}

engine::Routine Panel::FinishHide(engine::Ref<Panel> panel) {
    co_await engine::wait::NextFrame{};
    Panel* p = panel.Get();
    if (!p) co_return;
    // Cleared before the action runs, since the action may show this panel again and Show returns
    // at once while this is set.
    p->isBeingPresented = false;
    if (PanelManager* manager = PanelManager::Instance()) manager->PanelDidHide(*p);
    if (p->hideAction) {
        // Moved out before the call, so that an action which calls HideThenDo stores a new one for
        // the next hide instead of having it wiped afterwards.
        auto action = std::move(p->hideAction);
        p->hideAction = nullptr;
        action();
    }
    // The action may have destroyed the panel, so the reference is asked again.
    if (Panel* still = panel.Get()) still->OnHide();
}

engine::Component& Panel::Runner() {
    if (PanelManager* manager = PanelManager::Instance(); manager && manager->ActiveAndEnabled()) return *manager;
    return CoroutineHelper::Instance();
}

void Panel::PlaceByDrawOrder() {
    engine::Object* parent = Host().Parent();
    if (!parent) return;
    // Before the first sibling panel that draws higher; after all the others.
    int place = parent->ChildCount();
    for (int i = 0; i < parent->ChildCount(); ++i) {
        const engine::Object& sibling = parent->Child(i);
        if (&sibling == &Host()) continue;
        if (const Panel* other = sibling.Get<Panel>(); other && other->drawOrder > drawOrder) {
            place = i;
            break;
        }
    }
    // For siblings with orders 7 (this one), 5 and 9, place is 2, the slot of the 9. Leaving slot
    // 0 moves the 9 down to 1, so 1 is the index wanted.
    if (place > Host().SiblingIndex()) --place;  // our own slot closes up as we leave it
    Host().SetSiblingIndex(place);
}

}  // namespace knickets
