#pragma once
// The one owner of every panel. It knows the panels of the loaded scenes, keeps the list of those
// presented (oldest first), sets the game's time scale from that list, finds a panel by kind for
// anyone who asks, and turns the back key into a Close of the last listed panel.
//
// The list is not a stack: a panel stays listed until it is hidden with removeActive, even while a
// newer one hides it. Normal panels behave like a stack of which only the last shows; closing it
// brings back the one below. Modal and AlwaysShow panels lie over that stack without touching it.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/camera.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/panels/panel.hpp"
#include "framework/singleton/persistent_singleton.hpp"

namespace knickets {

class PanelManager : public PersistentSingleton<PanelManager> {
public:
    /// Every panel found at the last reload, in the order found.
    std::vector<engine::Ref<Panel>> loadedPanels;
    /// The presented panels, oldest first.
    std::vector<engine::Ref<Panel>> activePanels;
    engine::Ref<engine::Camera> uiCamera;

    /// The camera through which screen points become places on the canvas.
    engine::Camera* UICamera() const { return uiCamera.Get(); }

    /// The first loaded panel whose object carries a T, or null (also before the first reload).
    template <class T>
    T* GetPanel() const {
        for (const engine::Ref<Panel>& ref : loadedPanels)
            if (const Panel* panel = ref.Get())
                if (T* found = panel->Host().template Get<T>()) return found;
        return nullptr;
    }
    template <class T>
    void ShowPanel() {
        if (T* panel = GetPanel<T>())
            panel->Show();
        else
            QFLog::LogError("null on ShowPanel");
    }
    template <class T>
    void HidePanel() {
        if (T* panel = GetPanel<T>())
            panel->Hide(true);
        else
            QFLog::LogError("null on HidePanel");
    }
    /// Shows the panel found now after `delay` seconds of game time; nothing when none is loaded.
    template <class T>
    void ShowPanelDelayed(float delay) {
        ShowDelayed(GetPanel<T>(), delay);
    }

    /// Finds the panels of every loaded scene again and puts each in its resting state.
    void ReloadAllPanels();
    Panel* GetActivePanel();
    /// The last listed panel that is neither AlwaysShow nor Modal.
    Panel* GetActiveNormalPanel();

    // Used by Panel.
    void AddActivePanel(Panel& panel);
    void RemoveActivePanel(Panel& panel);
    void PanelDidHide(Panel& panel);
    void UpdateTimeScale();

    /// A check, under a name, that may keep the back key from closing the last listed panel (a reveal
    /// that must play out, a panel without a way back). Registering a name again replaces its check.
    using BackKeyGuard = std::function<bool(const Panel& last)>;
    static void SetBackKeyGuard(const std::string& name, BackKeyGuard refuses);
    static void RemoveBackKeyGuard(const std::string& name);

    void Update() override;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    void ShowDelayed(Panel* panel, float delay);
    engine::Routine ShowAfter(engine::Ref<Panel> panel, float delay);
    engine::Routine ShowTopAtFrameEnd();
    bool BackKeyRefused(const Panel& last) const;
    void ForgetDeadPanels();
};

}  // namespace knickets
