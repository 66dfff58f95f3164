/*
 * Sets up a master canvas with a panel manager and replaces the outside services with recorders,
 * so that tests can show and hide panels over frames and read what happened. SetUp points the
 * sound players, the tutorial source and the interface lock at members of the fixture, and
 * TearDown withdraws them again before those members are destroyed. Tests build panels with
 * MakePanel, may add a hide animation with Animate, and must then call Reload, because the manager
 * knows a panel only after a reload. The outcome is read from the sounds, the journal, the log and
 * the manager's list of active panels.
 */
#pragma once
// A master canvas with the panel manager on it, the interface, input and animators running, and
// every interface sound heard by name instead of played.
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/ui/ui_fixture.hpp"
#include "framework/controls/tutorial_status.hpp"
#include "framework/controls/ui_lock.hpp"
#include "framework/controls/ui_sound.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/panels/panel_hide_behaviour.hpp"
#include "framework/panels/panel_manager.hpp"

/// A lock with a list of exceptions, as the master controller keeps one.
class TestLock : public engine::Tracked, public knickets::UiLock {
public:
    bool locked = false;
    std::vector<const engine::Object*> exceptions;
    int unlocks = 0;

    // Exceptions are compared by address, so an object is free only if that very object is listed;
    // its children are not covered.
    bool IsUILocked(const engine::Object& other) const override {
        return locked && std::find(exceptions.begin(), exceptions.end(), &other) == exceptions.end();
    }
    // Unlocking also empties the exceptions, so a later lock starts with none.
    void UnlockUI() override {
        locked = false;
        exceptions.clear();
        ++unlocks;
    }
};

/// A panel that notes its hooks in a shared journal.
class NotedPanel : public knickets::Panel {
public:
    // Null until MakePanel sets it; a panel added in another way still counts its shows and hides
    // but writes no journal.
    std::vector<std::string>* journal = nullptr;
    int shows = 0;
    int hides = 0;
    void OnShow() override {
        ++shows;
        if (journal) journal->push_back(Host().name + " shown");
    }
    void OnHide() override {
        ++hides;
        if (journal) journal->push_back(Host().name + " hidden");
    }
};

class PanelTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Animators::Install();
        knickets::QFLog::ClearLogs();
        // A sound given as a clip is noted by the clip's name, or as an empty string when there is
        // no clip; one given by bank is noted as bank/clip.
        knickets::UiSound::SetPlayers(
            [this](const engine::ClipPtr& clip) { sounds.push_back(clip ? clip->Name() : ""); },
            [this](const std::string& bank, const std::string& clip) { sounds.push_back(bank + "/" + clip); });
        knickets::TutorialStatus::SetSource([this] { return tutorialActive; });
        // The lock belongs to the fixture and is only lent, so it has to be withdrawn in TearDown.
        knickets::UiLock::Provide(lock);
        canvas = &MakeCanvas("MasterCanvas");
        manager = &canvas->Host().Add<knickets::PanelManager>();
    }
    void TearDown() override {
        // Both players capture this fixture, so they are removed first; a sound played during the
        // rest of the teardown then can't reach it.
        knickets::UiSound::SetPlayers(nullptr, nullptr);
        knickets::TutorialStatus::SetSource(nullptr);
        knickets::UiLock::Withdraw();
        UiTest::TearDown();
        // A pausing panel can leave the time scale at 0, and the scale is shared by all tests, so
        // it is put back.
        engine::Time::SetScale(1);
    }

    static engine::ClipPtr Clip(const std::string& name) {
        // 480 samples at 48000 a second make a clip of 10 ms, enough to have a name and a length.
        return engine::AudioClip::FromSamples(name, 48000, 1, std::vector<int16_t>(480, 1000));
    }

    /// A full-screen panel under the master canvas, with sounds named after it.
    template <class T = NotedPanel>
    T& MakePanel(const std::string& name, knickets::PanelShowType type = knickets::PanelShowType::Normal,
                 engine::Object* parent = nullptr) {
        // Without a parent the panel goes under the master canvas; with one it can stand elsewhere
        // in the scene, as some manager tests need.
        engine::RectTransform& box = Box(parent ? *parent : canvas->Host(), name, {0, 0}, {1280, 720});
        T& panel = box.Host().template Add<T>();
        panel.panelShowType = type;
        // The names are built from the panel's name, so a test can ask for "Shop in" or "Shop
        // out".
        panel.appearSound = Clip(name + " in");
        panel.disappearSound = Clip(name + " out");
        // Decided at compile time, so panel types without a journal member, such as the dialog,
        // can be made here too.
        if constexpr (std::is_base_of_v<NotedPanel, T>) panel.journal = &journal;
        return panel;
    }

    /// Gives a panel a hide animation of `seconds` real time that completes its hide.
    static engine::Animator& Animate(knickets::Panel& panel, float seconds = 0.25f) {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddTrigger("Hide");
        auto& base = c->AddLayer("Base");
        base.AddState("Shown", std::make_shared<engine::AnimationClip>("Shown", 1.f, true));
        base.AddState("Hiding", std::make_shared<engine::AnimationClip>("Hiding", seconds))
            .AddBehaviour<knickets::PanelHideBehaviour>();
        // Hiding can be entered from any state once the trigger is set, and no transition leads
        // out of it. A panel whose object stays on therefore lingers there.
        base.AddAnyStateTransition("Hiding").When("Hide");
        auto& animator = panel.Host().Add<engine::Animator>();
        animator.controller = c;
        // Unscaled time lets the hide finish even while a pausing panel holds the time scale at 0.
        animator.updateMode = engine::Animator::UpdateMode::Unscaled;
        panel.panelAnimator = animator;
        return animator;
    }

    void Reload() { manager->ReloadAllPanels(); }
    // A whole press: down for one frame, then up for one frame, so that two calls count as two
    // presses. Two frames have passed on return, which matters when a test counts frames.
    static void PressBack() {
        engine::Input::KeyDown(engine::Key::Back);
        RunFrames(1);
        engine::Input::KeyUp(engine::Key::Back);
        RunFrames(1);
    }
    bool Heard(const std::string& name) const { return std::ranges::count(sounds, name) > 0; }
    int CountHeard(const std::string& name) const { return static_cast<int>(std::ranges::count(sounds, name)); }
    static bool LoggedLine(const std::string& part) {
        return std::ranges::any_of(knickets::QFLog::Logs(),
                                   [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    // Names follow the manager's own order, and entries whose panel has been destroyed are
    // skipped.
    std::vector<std::string> ListedNames() const {
        std::vector<std::string> names;
        for (const auto& p : manager->activePanels)
            if (p) names.push_back(p->Host().name);
        return names;
    }

    engine::Canvas* canvas = nullptr;
    knickets::PanelManager* manager = nullptr;
    TestLock lock;
    bool tutorialActive = false;
    std::vector<std::string> sounds;
    std::vector<std::string> journal;
};
