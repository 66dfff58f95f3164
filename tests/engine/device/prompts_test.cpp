// Permission prompts and adverts cover the game as on a phone: a pause, then a resume, never inside the call.
#include "device_fixture.hpp"
#include "engine/core/time.hpp"
#include "engine/device/adverts.hpp"
#include "engine/device/permissions.hpp"
#include "engine/scene/component.hpp"

using namespace engine;

namespace {

// Writes to a list the test owns. heard must be set before the first pause, as it is used without
// a check, and onResume runs after the resume has been noted.
struct PauseEar : Component {
    std::vector<std::string>* heard = nullptr;
    std::function<void()> onResume;
    void OnAppPause(bool paused) override {
        heard->push_back(paused ? "pause" : "resume");
        if (!paused && onResume) onResume();
    }
};

class PromptTest : public DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        ear_ = &Root("Ear").Add<PauseEar>();
        ear_->heard = &heard_;
    }
    std::vector<std::string> heard_;
    PauseEar* ear_ = nullptr;
};

TEST_F(PromptTest, PermissionIsAnsweredAtTheResumeAfterItsPrompt) {
    DesktopPermissions permissions;
    EXPECT_TRUE(permissions.Check("WRITE_EXTERNAL_STORAGE"));  // granted unless a test says otherwise

    permissions.Set("CAMERA", DesktopPermissions::Answer::GrantOnAsk);
    permissions.Set("MICROPHONE", DesktopPermissions::Answer::DenyOnAsk);
    EXPECT_FALSE(permissions.Check("CAMERA"));
    std::vector<std::string> answers;
    // Check is asked inside the resume itself, so the answers must be settled before the game
    // hears that it is back.
    ear_->onResume = [&] {
        answers.push_back(fmt::format("{} {}", permissions.Check("CAMERA"), permissions.Check("MICROPHONE")));
    };
    // Two requests without a frame between them give two prompts, each with its own pause and
    // resume, which is why both appear twice below.
    permissions.Request("CAMERA");
    permissions.Request("MICROPHONE");
    EXPECT_TRUE(permissions.HasRequested("CAMERA"));
    EXPECT_FALSE(permissions.HasRequested("STORAGE"));
    EXPECT_TRUE(heard_.empty());  // nothing inside the call
    RunFrames(1);
    EXPECT_EQ(heard_, (std::vector<std::string>{"pause", "pause"}));
    RunFrames(DesktopPermissions::PROMPT_FRAMES);
    EXPECT_EQ(heard_, (std::vector<std::string>{"pause", "pause", "resume", "resume"}));
    // Both answers are known by the first resume.
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers.back(), "true false");
}

// adverts_ only points at the service; Adverts owns it until TearDown sets another, so it must not
// be used after that.
class AdvertTest : public PromptTest {
protected:
    void SetUp() override {
        PromptTest::SetUp();
        // The frame ticks the service in use.
        auto adverts = std::make_unique<TestAdverts>();
        // Taken before the move, which leaves the unique_ptr empty.
        adverts_ = adverts.get();
        Adverts::SetService(std::move(adverts));
        adverts_->SetListener([this](AdvertEvent e, const std::string& placement) {
            events_.push_back(fmt::format("{} {}", AdvertEventName(e), placement));
        });
    }
    void TearDown() override {
        // The listener holds this fixture's address, so the service goes before the rest is torn
        // down.
        Adverts::SetService(nullptr);
        PromptTest::TearDown();
    }
    // The cast drops any part of a frame and the extra frame makes up for it: 1 second gives 61
    // frames, 0.99 gives 59 + 1.
    static void RunSeconds(float seconds) { RunFrames(int(seconds * 60) + 1); }
    TestAdverts* adverts_ = nullptr;
    std::vector<std::string> events_;
};

TEST_F(AdvertTest, WatchedAdvertGivesShownEndedClosedInsideOnePauseEvenAtTimeScaleZero) {
    adverts_->Load("FreeCoins");
    EXPECT_FALSE(adverts_->Ready("FreeCoins"));
    RunSeconds(TestAdverts::LOAD_SECONDS);
    EXPECT_TRUE(adverts_->Ready("FreeCoins"));
    EXPECT_FALSE(adverts_->Ready("Other"));

    Time::SetScale(0);  // the game freezes while the advert plays
    adverts_->Show("FreeCoins");
    RunFrames(1);
    EXPECT_TRUE(adverts_->Showing());
    EXPECT_EQ(heard_, (std::vector<std::string>{"pause"}));
    // Scaled time stands still here, so the advert has to count real time to reach its end.
    RunSeconds(TestAdverts::ADVERT_SECONDS);
    EXPECT_EQ(adverts_->Remaining(), 0.f);
    adverts_->Close();
    // A second Close adds neither another Closed event nor another resume.
    adverts_->Close();
    RunFrames(3);
    Time::SetScale(1);
    EXPECT_EQ(events_,
              (std::vector<std::string>{"Loaded FreeCoins", "Shown FreeCoins", "Ended FreeCoins", "Closed FreeCoins"}));
    EXPECT_EQ(heard_, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_FALSE(adverts_->Ready("FreeCoins"));  // one showing per load
}

TEST_F(AdvertTest, EveryShowHasExactlyOneOutcome) {
    // Cut short: closed without an end.
    adverts_->Load("FreeCoins");
    RunSeconds(TestAdverts::LOAD_SECONDS);
    adverts_->Show("FreeCoins");
    // 61 frames are fewer than a whole advert, so the events below hold no Ended.
    RunSeconds(1);
    adverts_->Close();
    RunFrames(2);
    EXPECT_EQ(events_, (std::vector<std::string>{"Loaded FreeCoins", "Shown FreeCoins", "Closed FreeCoins"}));

    // Nothing loaded, or the load came back empty: the show fails, and nothing pauses.
    events_.clear();
    heard_.clear();
    // FreeCoins was loaded once, and that load went with the showing above.
    adverts_->Show("FreeCoins");
    // Set before Load, since it decides how the next one ends.
    adverts_->SetNextLoad(AdvertEvent::Empty);
    adverts_->Load("DoubleGiftCoins");
    RunSeconds(TestAdverts::LOAD_SECONDS);
    adverts_->Show("DoubleGiftCoins");
    RunFrames(2);
    EXPECT_EQ(events_, (std::vector<std::string>{"ShowFailed FreeCoins", "Empty DoubleGiftCoins",
                                                 "ShowFailed DoubleGiftCoins"}));
    EXPECT_TRUE(heard_.empty());
}

}  // namespace
