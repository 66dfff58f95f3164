// The event street by touch: a drag along it takes the camera from the autumn stretch to the winter one
// and on to spring, and the tune, the sky, the trees and the moons follow; dragging back reverses them.
#include <gtest/gtest.h>

#include <memory>

#include "driver.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "hub/event_street/event_street_segment.hpp"
#include "hub/event_street/hub_event_controller.hpp"
#include "hub/event_street/look_blend.hpp"

namespace {

using knickets::Scenes;

// Each test gets its own driver, started in the town and taken by tap into the event street, so
// every test begins with the street loaded and settled. The helpers then move the camera by touch
// and read the result straight from the street's controller, its materials and the main camera.
// DragTo waits out the look's transition before it returns, and the exact comparisons after it
// rely on that.
class EventStreetJourney : public ::testing::Test {
protected:
    void SetUp() override {
        driver = std::make_unique<drive::Driver>(drive::Launch{.skipTutorial = true});
        driver->Start();
        driver->Until("Pipwick", 30);
        driver->Wait(1.5f);
        driver->Tap("EventStreet");
        driver->Until("Knickets_EventStreet", 20);
        driver->Wait(2.5f);
    }
    void TearDown() override {
        EXPECT_EQ(driver->Faults(), 0);
        driver->Quit();
    }
    knickets::HubEventController& Street() {
        // The cast gives null for any other hub's controller, so this may be called only while the
        // event street is the current hub.
        return *dynamic_cast<knickets::HubEventController*>(knickets::HubController::Instance());
    }
    /// Drags along the street, a stretch at a time, until the camera is on `segment`.
    void DragTo(Scenes segment, int towardsRight) {
        // The segment is read again only after each drag has had two seconds to settle; five drags
        // without arriving fail the assertion below.
        for (int attempt = 0; attempt < 5 && Street().currentSegmentName != segment; ++attempt) {
            const int from = towardsRight > 0 ? 900 : 380;
            driver->Down(0, from, DRAG_Y);
            for (int step = 1; step <= 8; ++step) {
                driver->Move(0, from - towardsRight * step * 60, DRAG_Y);
                // The pause lets the game run between moves, so it meets a gradual drag and not a
                // single jump.
                driver->Wait(0.05f);
            }
            driver->Up(0, from - towardsRight * 8 * 60, DRAG_Y);
            driver->Wait(2);
        }
        ASSERT_EQ(Street().currentSegmentName, segment);
        // The half second beyond the transition lets blends and moons reach their end values,
        // which the tests compare exactly.
        driver->Wait(Street().transitionTime + 0.5f);
    }
    // A null reference counts as not shown.
    static bool Shown(const engine::Ref<engine::Object>& o) { return o && o->ActiveSelf(); }
    struct Moons {
        bool first, second, third;
        bool operator==(const Moons&) const = default;
    };
    Moons MoonsShown() {
        return {Shown(Street().halloweenMoon), Shown(Street().christmasMoon), Shown(Street().easterMoon)};
    }
    float Raised(const engine::Ref<engine::Object>& moon) { return moon->transform.LocalPosition().y; }
    engine::Color Sky() { return engine::Camera::Main()->backgroundColor; }

    static constexpr int DRAG_Y = 420;
    std::unique_ptr<drive::Driver> driver;
};

TEST_F(EventStreetJourney, EachStretchBringsItsOwnLookTuneAndMoon) {
    struct Stop {
        Scenes segment;
        int look;
        Moons moons;
        const char* shot;
    };
    // The street opens on its first shop; each drag to the right moves the camera one stretch on.
    const Stop stops[] = {
        {Scenes::TrickOrTreat, 0, {true, false, false}, "event-street-autumn.png"},
        {Scenes::GiftRun, 1, {false, true, false}, "event-street-winter.png"},
        {Scenes::MiniGolf, 2, {false, false, true}, "event-street-spring.png"},
    };
    // Starts as the default colour, so the first stretch must also differ from that.
    engine::Color lastSky{};
    for (const Stop& s : stops) {
        SCOPED_TRACE(knickets::EnumText(s.segment));
        // The first stop is where the street opens, so it needs no drag.
        DragTo(s.segment, s.look == 0 ? 0 : 1);
        knickets::EventStreetSegment* segment = Street().GetStreetSegment(s.segment);
        ASSERT_NE(segment, nullptr);
        EXPECT_FLOAT_EQ(Street().skyMaterial->GetFloat(knickets::LookBlend::TRANSITION), float(s.look));
        EXPECT_FLOAT_EQ(Street().treeMaterial->GetFloat(knickets::LookBlend::TRANSITION), float(s.look));
        EXPECT_EQ(MoonsShown(), s.moons);
        EXPECT_EQ(knickets::QFAudioManager::CurrentMusicSource().Clip(), segment->BackgroundMusic());
        for (const auto& decoration : segment->Miscellaneous()) EXPECT_TRUE(decoration->ActiveSelf());
        EXPECT_NE(Sky(), lastSky) << "the sky keeps the last stretch's colour";
        lastSky = Sky();
        if (const char* shots = std::getenv("KNICKETS_SHOTS")) driver->Shot(std::string(shots) + "/" + s.shot);
    }
    EXPECT_FLOAT_EQ(Raised(Street().easterMoon), Street().easterTarget);

    // Back from spring to winter: spring's moon sinks and winter's rises again.
    DragTo(Scenes::GiftRun, -1);
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(MoonsShown(), (Moons{false, true, false}));
    EXPECT_FLOAT_EQ(Raised(Street().christmasMoon), Street().christmasTarget);
    EXPECT_FLOAT_EQ(Street().skyMaterial->GetFloat(knickets::LookBlend::TRANSITION), 1.f);
    for (const auto& decoration : Street().GetStreetSegment(Scenes::MiniGolf)->Miscellaneous())
        EXPECT_FALSE(decoration->ActiveSelf());
}

TEST_F(EventStreetJourney, ComingBackIntoTheSameStretchKeepsItsDecorations) {
    DragTo(Scenes::TrickOrTreat, 0);
    // Leaving a stretch hides its decorations and entering one shows them. Here both are the same
    // stretch, so a hide that came last would leave it bare.
    Street().Transition(Scenes::TrickOrTreat);
    driver->Wait(1.5f);
    for (const auto& decoration : Street().GetStreetSegment(Scenes::TrickOrTreat)->Miscellaneous())
        EXPECT_TRUE(decoration->ActiveSelf());
    EXPECT_TRUE(Shown(Street().halloweenMoon));
}

}  // namespace
