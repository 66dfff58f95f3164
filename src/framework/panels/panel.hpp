#pragma once
// A screen or pop-up that the panel manager shows and hides. Both are deferred: a panel shown in a
// frame becomes visible at that frame's end, and a hidden one finishes one frame after its hide (or
// its hide animation, trigger "Hide") has ended. Subclasses fill themselves in their own show
// operations, then call Show; they override Close for what the back key does.
#include <functional>
#include <memory>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/routine.hpp"
#include "framework/panels/panel_show_type.hpp"

namespace knickets {

/// The per-panel settings that the game's table of panels gives each kind.
struct PanelFlags {
    PanelShowType showType = PanelShowType::Normal;
    bool pauseTime = false;
    bool ignoreBackButton = false;
    bool lockWorldScroll = true;
    /// Higher draws over lower among the panels that share a parent.
    int drawOrder = 0;
};

class Panel : public engine::Component {
public:
    /// While this is the top normal panel of the active list, the game's time stands still.
    bool PauseTime = false;
    bool HideWithAnimation = true;
    PanelShowType panelShowType = PanelShowType::Normal;
    /// While shown, the town's camera may not be scrolled or panned.
    bool lockWorldScroll = true;
    /// Never listed: the back key never closes it, and it hides nothing and stops no time.
    bool ignoreBackButton = false;
    /// From Show until the hide has fully completed.
    bool isBeingPresented = false;
    engine::Ref<engine::Animator> panelAnimator;  // taken when the object is made
    std::function<void()> hideAction;             // run once, after the next completed hide
    engine::ClipPtr appearSound;
    engine::ClipPtr disappearSound;
    int drawOrder = 0;

    bool IgnoreBackButton() const { return ignoreBackButton; }
    void SetIgnoreBackButton(bool value) { ignoreBackButton = value; }
    /// Takes the settings of its kind, and its place among its siblings by draw order.
    void ApplyFlags(const PanelFlags& flags);

    void Show();
    /// Starts hiding; `removeActive` also takes it off the active list.
    virtual void Hide(bool removeActive);
    /// What the back key does: Hide(true) unless a panel says otherwise.
    virtual void Close();
    /// Hides, then runs `action` once the hide has completed (replacing an action stored earlier).
    void HideThenDo(std::function<void()> action);
    /// The same, skipped if `owner` is gone by then.
    template <class C>
    void HideThenDo(C& owner, std::function<void()> action) {
        HideThenDo([life = std::weak_ptr(owner.LifeToken()), action = std::move(action)] {
            if (auto alive = life.lock(); alive && alive->alive) action();
        });
    }
    /// Off at once: no sound, no list change, no callbacks.
    virtual void ForceHide();
    /// The hide, or its animation, has ended.
    void DidHide();

    /// Hooks: the panel has become visible; it has finished hiding.
    virtual void OnShow() {}
    virtual void OnHide() {}

    void Wake() override;

private:
    static engine::Routine AppearAtFrameEnd(engine::Ref<Panel> panel, int showing);
    static engine::Routine FinishHide(engine::Ref<Panel> panel);
    /// Who runs the deferred steps: the panel manager, which lives while panels come and go.
    static engine::Component& Runner();
    void PlaceByDrawOrder();

    int showing_ = 0;  // counts shows, so a show undone and redone in one frame appears once
};

}  // namespace knickets
