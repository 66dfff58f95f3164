// The dialog and the small panels beside it, answered by taps and the back key.
#include "framework/panels/dialog_panel.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/panels/app_information_panel.hpp"
#include "framework/panels/loading_popup_panel.hpp"
#include "framework/panels/parental_gate.hpp"
#include "framework/panels/redirect_message_panel.hpp"
#include "panel_fixture.hpp"

using namespace knickets;
using engine::TextAlign;

namespace {

/// A gate that remembers what it was asked and lets the test answer.
class TestGate : public Panel, public ParentalGate {
public:
    std::string title;
    std::function<void()> onSuccess;
    // Nothing is answered here. The title and the success action are kept, and a test decides
    // whether to run that action; the other two arguments are ignored.
    void ConfigureParentalAdviceScreen(const std::string& titleTerm, const std::string&, std::function<void()> success,
                                       bool) override {
        title = titleTerm;
        onSuccess = std::move(success);
    }
};

// Builds a dialog by hand, with a frame, two texts, a button row and a spinner, and collects the
// answers given. The frame sits at the centre and the row 150 below it, so the tick is at (-100,
// -150) and the cross at (100, -150); the taps in the tests rely on these places.
class DialogTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        dialog = &MakePanel<DialogPanel>("Dialog", PanelShowType::Modal);
        engine::Object& frame = Box(dialog->Host(), "Frame", {0, 0}, {600, 400}).Host();
        dialog->titleText = &Box(frame, "Title", {0, 150}, {500, 60}, false).Host().Add<engine::Text>();
        dialog->bodyText = &Box(frame, "Body", {0, 0}, {500, 200}, false).Host().Add<engine::Text>();
        engine::Object& row = Box(frame, "Buttons", {0, -150}, {500, 100}, false).Host();
        dialog->buttonParent = row;
        dialog->yesButton = Button(row, "Tick", {-100, 0}, &DialogPanel::OnTickPressed);
        dialog->noButton = Button(row, "Cross", {100, 0}, &DialogPanel::OnClosePressed);
        dialog->progressSpinner = Box(frame, "Spinner", {0, 0}, {80, 80}).Host();
        // The reload comes last, once the parts are wired, because it makes the manager find the
        // dialog and put it away.
        Reload();
    }

    // Wires a button to one of the dialog's answer methods. The dialog is passed to Add as well as
    // captured, and the method pointer is called on it at each click.
    engine::Object& Button(engine::Object& row, const std::string& name, engine::Vec2 at,
                           void (DialogPanel::*answer)()) {
        engine::Object& o = Box(row, name, at, {120, 80}).Host();
        o.Add<BetterButton>().OnClickHandler().Add(*dialog, [d = dialog, answer] { (d->*answer)(); });
        return o;
    }
    // Shows the dialog with both actions set, whichever buttons are visible, so a wrong choice
    // would show up in the answers. The frame at the end is needed because a show only appears
    // when the frame ends.
    void Ask(bool tick, bool cross, bool spinner = false) {
        dialog->ShowDialog(
            "Title", "Body", [this] { answers.push_back("tick"); }, [this] { answers.push_back("cross"); },
            PanelShowType::Modal, TextAlign::Center, tick, cross, spinner);
        RunFrames(1);
    }

    DialogPanel* dialog = nullptr;
    std::vector<std::string> answers;
};

TEST_F(DialogTest, AnsweringByTapRunsThatActionOnceAndForgetsTheOther) {
    Ask(true, true);
    EXPECT_TRUE(dialog->Host().ActiveSelf());
    EXPECT_EQ(dialog->bodyText->alignment, TextAlign::Center);
    // This is the place of the cross: 100 to the right in a row 150 below the centre.
    Tap(Screen({100, -150}));
    RunFrames(2);
    EXPECT_EQ(answers, std::vector<std::string>{"cross"});
    EXPECT_FALSE(dialog->isBeingPresented);
    // The tick was never pressed, yet its action must be empty as well, or it could run on a later
    // show.
    EXPECT_FALSE(dialog->onTickAction) << "the other action is discarded";
    Tap(Screen({-100, -150}));
    EXPECT_EQ(answers.size(), 1u) << "a hidden dialog takes no taps";
}

TEST_F(DialogTest, ShowingAgainChangesTheDialogInPlace) {
    Ask(false, false, true);
    EXPECT_FALSE(dialog->buttonParent->ActiveSelf()) << "a notice has no button row";
    EXPECT_TRUE(dialog->progressSpinner->ActiveSelf());
    // The count is taken after the first show, so the check further down tells whether the second
    // call sounded again.
    const int heard = CountHeard("Dialog in");
    dialog->ShowDialog(
        "Done", "Thank you", [this] { answers.push_back("ok"); }, nullptr, PanelShowType::Modal, TextAlign::TopLeft,
        true, false, false);
    RunFrames(2);
    EXPECT_EQ(dialog->titleText->text, "Done");
    EXPECT_EQ(dialog->bodyText->text, "Thank you");
    EXPECT_EQ(dialog->bodyText->alignment, TextAlign::TopLeft);
    EXPECT_TRUE(dialog->yesButton->ActiveSelf());
    EXPECT_FALSE(dialog->noButton->ActiveSelf());
    EXPECT_FALSE(dialog->progressSpinner->ActiveSelf());
    EXPECT_EQ(CountHeard("Dialog in"), heard) << "no second appear sound";
    // The tap goes to the place of the tick and yields "ok", so the second call replaced the
    // action along with the words.
    Tap(Screen({-100, -150}));
    EXPECT_EQ(answers, std::vector<std::string>{"ok"});
}

TEST_F(DialogTest, ShowingWhileItHidesOnlyChangesTheWords) {
    // The half-second hide leaves time to call ShowDialog in the middle of it; without an
    // animation the dialog would be gone at once.
    Animate(*dialog, 0.5f);
    Ask(true, false);
    RunFrames(1);
    dialog->OnTickPressed();
    // Five frames in, the hide is still playing, so the next call meets a dialog on its way out.
    RunFrames(5);
    dialog->ShowDialog("", "Again?", nullptr, nullptr, PanelShowType::Modal, TextAlign::Center, true, false, false);
    EXPECT_EQ(dialog->bodyText->text, "Again?");
    // Forty more frames outlast the rest of the animation, so the hide has completed despite the
    // call in between.
    RunFrames(40);
    EXPECT_FALSE(dialog->Host().ActiveSelf()) << "the hide goes on";
    EXPECT_FALSE(dialog->isBeingPresented);
    EXPECT_EQ(CountHeard("Dialog in"), 1);
}

TEST_F(DialogTest, TheBackKeyPicksTheCrossThenTheTickThenNothing) {
    struct Case {
        bool tick, cross;
        std::vector<std::string> answered;
        bool staysUp;
    };
    // With both buttons the cross answers, with the tick alone the tick does, and with neither the
    // dialog stays up, so a notice can't be dismissed by the back key.
    const Case cases[] = {
        {true, true, {"cross"}, false},
        {true, false, {"tick"}, false},
        {false, false, {}, true},
    };
    for (const Case& c : cases) {
        answers.clear();
        Ask(c.tick, c.cross);
        PressBack();
        RunFrames(2);
        EXPECT_EQ(answers, c.answered) << c.tick << c.cross;
        EXPECT_EQ(dialog->isBeingPresented, c.staysUp) << c.tick << c.cross;
        // The last case leaves the dialog up. Hiding it by force and taking it off the manager's
        // list gives each case the same start; otherwise the next Ask would only alter a dialog
        // already shown.
        dialog->ForceHide();
        manager->RemoveActivePanel(*dialog);
    }
}

TEST_F(DialogTest, AnActionThatAsksAgainHasItsAnswerClearedAndTheDialogHides) {
    dialog->ShowDialog(
        "", "First?",
        [this] {
            // This runs from inside the first tick action. The second question and its action are
            // put in place, but once this returns the dialog clears its actions and hides, so
            // "second" is never recorded. Code that needs a follow-up dialog can't open it
            // directly from an answer.
            dialog->ShowDialog(
                "", "Second?", [this] { answers.push_back("second"); }, nullptr, PanelShowType::Modal,
                TextAlign::Center, true, false, false);
        },
        nullptr, PanelShowType::Modal, TextAlign::Center, true, false, false);
    RunFrames(1);
    dialog->OnTickPressed();
    RunFrames(3);
    EXPECT_FALSE(dialog->isBeingPresented) << "the dialog opened from an action is lost, as it always was";
    EXPECT_FALSE(dialog->onTickAction);
}

TEST_F(DialogTest, ALoadingNoticeWithoutWordsClosesAsSoonAsItShows) {
    auto& loading = MakePanel<LoadingPopupPanel>("Loading", PanelShowType::Modal);
    loading.loadingText = &Box(loading.Host(), "Words", {0, 0}, {400, 80}, false).Host().Add<engine::Text>();
    Reload();
    loading.Show("Please wait...");
    RunFrames(1);
    EXPECT_TRUE(loading.Host().ActiveSelf());
    EXPECT_EQ(loading.loadingText->text, "Please wait...");
    // The panel is hidden by its type through the manager, and the second frame lets the hide
    // complete, which is when the words are cleared.
    manager->HidePanel<LoadingPopupPanel>();
    RunFrames(2);
    EXPECT_TRUE(loading.loadingTextTerm.empty()) << "the words are forgotten once hidden";

    // The earlier term was forgotten with the hide, so this show has no words at all; the panel
    // logs that and closes itself.
    loading.Show();
    RunFrames(1);
    EXPECT_FALSE(loading.Host().ActiveSelf()) << "closed in the frame it became visible";
    EXPECT_TRUE(LoggedLine("Loading Term Not Set"));
}

TEST_F(DialogTest, TheInformationPanelGoesOnAfterEveryHideAndGuardsItsLinks) {
    auto& info = MakePanel<AppInformationPanel>("Info");
    auto& gate = MakePanel<TestGate>("Gate");
    auto& redirect = MakePanel<RedirectMessagePanel>("Redirect", PanelShowType::Modal);
    // The gate and the redirect panel are plain references set from outside, so the test gate can
    // stand where the game's own would.
    info.panel = gate;
    info.redirectPanel = redirect;
    Reload();
    int goneOn = 0;
    info.InteractedAction.Add([&] { ++goneOn; });

    info.Host().SetActive(true);  // start-up switches it on without a show
    // The panel was switched on directly and never shown, yet hiding it must still raise the
    // action, or start-up would wait for ever.
    info.Hide(true);
    RunFrames(2);
    EXPECT_EQ(goneOn, 1);
    info.Show();
    RunFrames(1);
    info.Close();
    RunFrames(2);
    EXPECT_EQ(goneOn, 2) << "the callbacks stay attached";

    // The terms go through the gate: it receives the title and an action to run on success. The
    // test never runs that action, so no page is opened.
    info.TermsOfService();
    EXPECT_EQ(gate.title, "Terms of Use");
    EXPECT_TRUE(gate.onSuccess) << "the page opens only once a grown-up answers";
    // The privacy policy takes another way and brings up the redirect panel, which is then
    // cancelled.
    info.PrivacyPolicy();
    RunFrames(1);
    EXPECT_TRUE(redirect.Host().ActiveSelf());
    redirect.OnCancel();
    RunFrames(2);
    EXPECT_FALSE(redirect.isBeingPresented);
}

}  // namespace
