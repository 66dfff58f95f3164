// The words on the screens, in every language and at 4:3, 16:9 and 21:9: none runs out of its box or off
// the screen, none is a term key or left in English, and every character has a font to draw it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "driver.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/localization/localization.hpp"
#include "screen_walk.hpp"
#include "text_check.hpp"

namespace {

// One run of the walk: a single language on a single screen shape.
struct Seen {
    std::string language;
    screens::Shape shape;
};

// GoogleTest finds this by argument type when it prints a parameter; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const Seen& seen, std::ostream* out) {
    *out << seen.language << " at " << seen.shape.width << "x" << seen.shape.height;
}

// GoogleTest takes only letters, digits and underscores in these names and wants each to be
// unique, hence forms like Spanish_1280x720.
std::string NameOf(const testing::TestParamInfo<Seen>& info) {
    return info.param.language + "_" + std::to_string(info.param.shape.width) + "x" +
           std::to_string(info.param.shape.height);
}

// Every language is paired with every shape. It is called while the tests are being registered,
// before a driver has started, so it cannot lean on a running game.
std::vector<Seen> EveryLanguageAndShape() {
    std::vector<Seen> all;
    for (const std::string& language : screens::Languages())
        for (const screens::Shape& shape : screens::Shapes()) all.push_back({language, shape});
    return all;
}

drive::Launch At(const screens::Shape& shape) {
    drive::Launch launch;
    launch.width = shape.width;
    launch.height = shape.height;
    launch.skipTutorial = true;
    return launch;
}

/// Words put on the master canvas by the test, in a box of `size`.
engine::Text& Put(const std::string& name, const std::string& words, engine::Vec2 size, engine::Vec2 at = {0, 0}) {
    // The canvas belongs to the running game, so a driver must have been started before words are
    // put up. If several canvases are in screen mode, the last one found is used.
    engine::Canvas* canvas = nullptr;
    for (engine::Canvas* c : engine::FindObjectsOfType<engine::Canvas>())
        if (c->mode == engine::Canvas::Mode::Screen) canvas = c;
    engine::Object& host = canvas->Host().AddChild(name);
    auto& rect = host.Add<engine::RectTransform>();
    rect.sizeDelta = size;
    rect.anchoredPosition = at;
    auto& text = host.Add<engine::Text>();
    // A fixed size without wrapping, so that long words run out of the box instead of folding into
    // it. A case that wants wrapping turns it on afterwards.
    text.fontSize = 32;
    text.wrap = false;
    text.text = words;
    return text;
}

}  // namespace

class ScreenWords : public testing::TestWithParam<Seen> {};

TEST_P(ScreenWords, NoWordIsCutRawOrLeftInEnglish) {
    drive::Driver driver(At(GetParam().shape));
    driver.SetPref("language", "text", GetParam().language);
    const screens::Walk walk = screens::CheckedWalk();
    // The language and the walk's saved values go in before Start, so the game comes up with them.
    for (const auto& [key, value] : walk.intPrefs) driver.SetPref(key, "int", value);
    driver.Start();
    for (const screens::Stop& stop : walk.stops) {
        SCOPED_TRACE(stop.screen);
        // A stop that cannot be reached ends the test, since the stops share one driver and follow
        // on from each other. A text fault only fails its own check, so one run can report the
        // faults of several screens.
        ASSERT_NO_THROW(stop.reach(driver));
        EXPECT_EQ(screens::Describe(screens::FindTextFaults()), "");
    }
    EXPECT_EQ(driver.Faults(), 0);
    driver.Quit();
}

INSTANTIATE_TEST_SUITE_P(AllOfThem, ScreenWords, testing::ValuesIn(EveryLanguageAndShape()), NameOf);

TEST(ScreenWordsCheck, SeesEachKindOfFault) {
    drive::Driver driver(At({1280, 720}));
    driver.SetPref("language", "text", "Spanish");
    driver.SetPref("AnnouncementSeen_welcome-winter", "int", "1");
    driver.Start();
    driver.Until("Pipwick", 30);
    driver.Wait(2);
    // Each check below expects exactly one fault, which proves something only if there are none to
    // begin with.
    ASSERT_EQ(screens::Describe(screens::FindTextFaults()), "") << "the town starts clean";

    // Taken from the table and not typed in, so the probe matches the stored wording even if that
    // changes. The first entry of the term serves as the English one.
    const std::string english = *knickets::Localization::Table().Find("PausePanel/Title")->begin();
    struct Case {
        const char* kind;
        std::string words;
        engine::Vec2 size, at;
        bool wrap = false;
    };
    // Each probe is shaped to raise one kind of fault alone. The off-screen one fits its 300-wide
    // box, but centred at 660 it runs from 510 to 810, past the edge at 640; the broken word has
    // height to spare, so only the break is left to find.
    const Case cases[] = {
        {"overflow", "Palabras demasiado largas para su caja", {120, 40}, {0, 0}},
        {"off screen", "Medio fuera", {300, 40}, {660, 0}},
        {"raw key", "PausePanel/Title", {400, 40}, {0, 0}},
        {"untranslated", english, {400, 40}, {0, 0}},
        {"no glyph", "\U0001F600", {400, 40}, {0, 0}},  // a smiling face: the fonts have no pictures
        {"broken word", "Superpalabra", {120, 200}, {0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        engine::Text& text = Put("Probe", c.words, c.size, c.at);
        text.wrap = c.wrap;
        // Gives the game frames to lay the words out before they are measured.
        driver.Wait(0.1f);
        const std::vector<screens::TextFault> faults = screens::FindTextFaults();
        ASSERT_EQ(faults.size(), 1u) << screens::Describe(faults);
        EXPECT_EQ(faults[0].kind, c.kind);
        EXPECT_EQ(faults[0].text, c.words);
        // The probe has to be gone before the next case, or its fault would be counted there as
        // well.
        engine::Destroy(text.Host());
        driver.Wait(0.1f);
    }
    {
        SCOPED_TRACE("cut off");  // a button that the screen's right edge cuts in two
        // Empty words, so that only the button's box can be at fault: 200 wide around 660, it
        // reaches from 560 to 760 across the edge at 640.
        engine::Text& words = Put("Probe", "", {200, 80}, {660, 0});
        words.Host().Add<knickets::BetterButton>();
        driver.Wait(0.1f);
        const std::vector<screens::TextFault> faults = screens::FindTextFaults();
        ASSERT_EQ(faults.size(), 1u) << screens::Describe(faults);
        EXPECT_EQ(faults[0].kind, "cut off");
        engine::Destroy(words.Host());
        driver.Wait(0.1f);
    }
    {
        SCOPED_TRACE("overlap");  // two buttons over each other
        engine::Text& under = Put("Under", "", {200, 100}, {0, 0});
        // Shifted by 60 and 30, the two boxes still share an area of 140 by 70. The pair is
        // expected to give one fault, not one for each button.
        engine::Text& over = Put("Over", "", {200, 100}, {60, 30});
        under.Host().Add<knickets::BetterButton>();
        over.Host().Add<knickets::BetterButton>();
        driver.Wait(0.1f);
        const std::vector<screens::TextFault> faults = screens::FindTextFaults();
        ASSERT_EQ(faults.size(), 1u) << screens::Describe(faults);
        EXPECT_EQ(faults[0].kind, "overlap");
        engine::Destroy(under.Host());
        engine::Destroy(over.Host());
        driver.Wait(0.1f);
    }
    // No text on the screen is needed for this one: asking for an unknown term is enough for the
    // next search to report it. That search also uses the report up, so a second one finds
    // nothing.
    knickets::Localization::Get("Nobody/Wrote/This");
    const std::vector<screens::TextFault> absent = screens::FindTextFaults();
    ASSERT_EQ(absent.size(), 1u) << screens::Describe(absent);
    EXPECT_EQ(absent[0].kind, "absent term");
    EXPECT_EQ(screens::FindTextFaults().size(), 0u) << "each absent term is told once";
    driver.Quit();
}
