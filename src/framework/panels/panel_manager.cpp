/*
 * Ties the list of presented panels to what is on screen, to the time scale and to the back key.
 * Panel::Show enters a panel through AddActivePanel, which hides the normal panels beneath but
 * leaves them listed. Panel::Hide may take a panel out, and PanelDidHide then has the topmost
 * normal panel left shown again. Panels are held by Ref, and dead ones are dropped before a top
 * panel is chosen.
 */
#include "framework/panels/panel_manager.hpp"

#include <algorithm>
#include <map>

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "framework/controls/ui_lock.hpp"

namespace knickets {

namespace {
// The checks live apart from the manager, so they can be registered before one exists and are kept
// when it goes.
std::map<std::string, PanelManager::BackKeyGuard>& BackKeyGuards() {
    static std::map<std::string, PanelManager::BackKeyGuard> guards;
    return guards;
}

bool LiesOver(const Panel& panel) {
    return panel.panelShowType == PanelShowType::AlwaysShow || panel.panelShowType == PanelShowType::Modal;
}

void Collect(const engine::Object& under, std::vector<engine::Ref<Panel>>& into) {
    for (Panel* panel : under.GetAllInChildren<Panel>(true))
        if (std::ranges::find(into, engine::Ref<Panel>(panel)) == into.end()) into.emplace_back(panel);
}
}  // namespace

void PanelManager::ReloadAllPanels() {
    activePanels.clear();
    loadedPanels.clear();
    // Ours first, then each scene's; a panel under us lies in the surviving scene too, and is kept once.
    Collect(Host(), loadedPanels);
    for (engine::Scene* scene : engine::SceneManager::Loaded())
        for (int i = 0; i < scene->RootCount(); ++i) Collect(scene->Root(i), loadedPanels);
    // The loop walks a copy, so code that runs when a panel is activated or shown cannot upset it
    // by changing loadedPanels.
    const auto panels = loadedPanels;
    for (const engine::Ref<Panel>& ref : panels) {
        Panel* panel = ref.Get();
        if (!panel) continue;
        // This comes first because it also clears isBeingPresented; with that still set, the Show
        // below would return without doing anything.
        panel->ForceHide();
        if (panel->panelShowType == PanelShowType::EnabledButHidden) panel->Host().SetActive(true);
        if (panel->panelShowType == PanelShowType::AlwaysShow) panel->Show();
    }
    UiLock::Unlock();
}

Panel* PanelManager::GetActivePanel() {
    ForgetDeadPanels();
    return activePanels.empty() ? nullptr : activePanels.back().Get();
}

Panel* PanelManager::GetActiveNormalPanel() {
    ForgetDeadPanels();
    for (auto it = activePanels.rbegin(); it != activePanels.rend(); ++it)
        if (!LiesOver(**it)) return it->Get();
    return nullptr;
}

void PanelManager::AddActivePanel(Panel& panel) {
    // A panel shown again moves to the end instead of being listed twice: adding A to [A, B] gives
    // [B, A]. Taking it out first also keeps the loop below from hiding the panel being shown.
    std::erase(activePanels, engine::Ref<Panel>(panel));
    ForgetDeadPanels();
    if (panel.panelShowType == PanelShowType::Normal || panel.panelShowType == PanelShowType::EnabledButHidden) {
        const auto listed = activePanels;
        for (auto it = listed.rbegin(); it != listed.rend(); ++it)
            if (Panel* other = it->Get(); other && !LiesOver(*other)) other->Hide(false);
    }
    activePanels.emplace_back(panel);
    UpdateTimeScale();
}

void PanelManager::RemoveActivePanel(Panel& panel) {
    if (std::erase(activePanels, engine::Ref<Panel>(panel)) > 0) UpdateTimeScale();
}

void PanelManager::PanelDidHide(Panel& panel) {
    // Adding a modal hid nothing, so its going has nothing to bring back. When a normal panel B
    // covers A, A's finished hide asks for B, which is already presented and ignores the extra
    // Show.
    if (panel.panelShowType != PanelShowType::Modal) StartRoutine(ShowTopAtFrameEnd());
}

void PanelManager::UpdateTimeScale() {
    // A modal over a pausing panel leaves the game paused, and a modal's own PauseTime has no
    // effect.
    const Panel* top = GetActiveNormalPanel();
    engine::Time::SetScale(top && top->PauseTime ? 0.f : 1.f);
}

void PanelManager::SetBackKeyGuard(const std::string& name, BackKeyGuard refuses) {
    BackKeyGuards()[name] = std::move(refuses);
}

void PanelManager::RemoveBackKeyGuard(const std::string& name) {
    BackKeyGuards().erase(name);
}

void PanelManager::Update() {
    if (!engine::Input::KeyPressed(engine::Key::Back)) return;
    // The listed panel drawn on top, whatever its kind: a listed Modal or AlwaysShow panel hears it too.
    // Among equals the last shown: a screen shown under a speech bubble must not take the key from it.
    ForgetDeadPanels();
    Panel* top = nullptr;
    for (const auto& ref : activePanels)
        if (Panel* panel = ref.Get(); panel && (!top || panel->drawOrder >= top->drawOrder)) top = panel;
    if (top && !BackKeyRefused(*top)) top->Close();
}

void PanelManager::Initialize() {
    if (const auto* canvas = Host().Get<engine::Canvas>()) uiCamera = canvas->camera;
    activePanels.clear();
}

void PanelManager::Deinitialize() {
    // A pause in force when the manager goes would otherwise leave the time scale at 0.
    engine::Time::SetScale(1);
}

void PanelManager::ShowDelayed(Panel* panel, float delay) {
    if (panel) StartRoutine(ShowAfter(panel, delay));
}

engine::Routine PanelManager::ShowAfter(engine::Ref<Panel> panel, float delay) {
    co_await engine::wait::Seconds{delay};
    // The panel may have been destroyed during the delay; then nothing is shown.
    if (Panel* p = panel.Get()) p->Show();
}

engine::Routine PanelManager::ShowTopAtFrameEnd() {
    co_await engine::wait::EndOfFrame{};
    // The top is chosen after the wait, so panels shown or removed in the rest of the frame count.
    if (Panel* top = GetActiveNormalPanel()) top->Show();
}

bool PanelManager::BackKeyRefused(const Panel& last) const {
    // Copied, so that a check may add or remove checks while the search runs. The first one that
    // answers true ends it, and an empty one is passed over because calling it would throw.
    const auto guards = BackKeyGuards();
    return std::ranges::any_of(guards, [&](const auto& entry) { return entry.second && entry.second(last); });
}

void PanelManager::ForgetDeadPanels() {
    // A panel of a scene that went without a reload is gone; it can neither show nor close.
    std::erase_if(activePanels, [](const engine::Ref<Panel>& ref) { return !ref; });
}

}  // namespace knickets
