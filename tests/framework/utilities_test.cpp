// Small helpers: lists, maps, colours, ranges, durations, enumerations and the tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/ui/ui_image.hpp"
#include "framework/core/scenes.hpp"
#include "framework/util/enum.hpp"
#include "framework/util/json_text.hpp"
#include "framework/util/qf_extensions.hpp"
#include "framework/util/ranges.hpp"
#include "framework/util/time_formatter.hpp"
#include "framework/util/util.hpp"
#include "framework/util/vector2_extension.hpp"
#include "framework_fixture.hpp"

using namespace knickets;
using engine::TimeSpan;

using Utilities = FrameworkTest;

TEST_F(Utilities, RandomPicksAndShuffles) {
    std::vector<int> one{7};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(QFExtensions::RandomItem(one), 7);
    std::vector<int> none;
    // Caught by hand and not with EXPECT_THROW, because the message is checked too. ADD_FAILURE
    // covers the case where nothing is thrown.
    try {
        QFExtensions::RandomItem(none);
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Cannot select a random item from an empty list");
    }
    EXPECT_THROW(QFExtensions::RemoveLast(none), std::out_of_range);

    // Catches a shuffle whose bounds are off by one, so that some element never lands last. By
    // chance alone one element would miss that place in all 200 rounds with odds of about 1 in
    // 10^25.
    std::vector<bool> lastSeen(4, false);
    for (int round = 0; round < 200; ++round) {
        std::vector<int> list{0, 1, 2, 3};
        QFExtensions::Shuffle(list);
        lastSeen[list.back()] = true;
        // Sorting afterwards shows that no element was lost or doubled.
        std::ranges::sort(list);
        ASSERT_EQ(list, (std::vector<int>{0, 1, 2, 3}));
    }
    EXPECT_EQ(lastSeen, std::vector<bool>(4, true)) << "any element can end up last";
    std::vector<int> list{1, 2};
    EXPECT_EQ(QFExtensions::RemoveLast(list), 2);
    EXPECT_EQ(list, std::vector<int>{1});
}

TEST_F(Utilities, MapHelpers) {
    std::map<std::string, int> to{{"a", 1}, {"b", 2}};
    const std::map<std::string, int> from{{"b", 20}, {"c", 30}};
    auto kept = to;
    // The flag decides only the keys held by both: b stays 2 with false and becomes 20 with true.
    // New keys such as c are added either way.
    QFExtensions::AddCollection(kept, &from, false);
    EXPECT_EQ(kept, (std::map<std::string, int>{{"a", 1}, {"b", 2}, {"c", 30}}));
    QFExtensions::AddCollection(to, &from, true);
    EXPECT_EQ(to, (std::map<std::string, int>{{"a", 1}, {"b", 20}, {"c", 30}}));
    // The cast gives the template a type to deduce, which a bare nullptr can't. A null source adds
    // nothing.
    QFExtensions::AddCollection(to, static_cast<const std::map<std::string, int>*>(nullptr), true);

    int value = -1;
    EXPECT_TRUE(QFExtensions::Remove(to, std::string("a"), value));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(QFExtensions::Remove(to, std::string("a"), value));
    // A failed removal resets the output to 0 instead of leaving the old 1 in it, so the return
    // value is what tells a missing key from a stored 0.
    EXPECT_EQ(value, 0);
    EXPECT_EQ(QFExtensions::GetOrDefault(to, std::string("zz")), 0);
    // Returns a reference into the map: the missing entry starts at 0 and the addition is stored
    // in place.
    QFExtensions::GetOrInsertNew(to, std::string("n")) += 5;
    EXPECT_EQ(to.at("n"), 5);
}

TEST_F(Utilities, ItemIndexFallsBackWithAnError) {
    const std::vector<std::string> names{"Pip", "Tam"};
    EXPECT_EQ(Util::GetItemIndex(names, std::string("Tam")), 1);
    // The fallback is returned unchecked: 3 lies past the end of a list of two, so it must not be
    // used as an index without thought.
    EXPECT_EQ(Util::GetItemIndex(names, std::string("Zed"), 3), 3);
    EXPECT_TRUE(Logged("Item not found!", engine::LogLevel::Error));
}

TEST_F(Utilities, ColoursAsBytesAndHex) {
    // The fraction is cut, not rounded: 0.5 * 255 is 127.5 and gives 127. Input outside 0 to 1 is
    // clamped first.
    EXPECT_EQ(Util::ToByte(0.5f), 127);
    EXPECT_EQ(Util::ToByte(1.7f), 255);
    EXPECT_EQ(Util::ToByte(-2), 0);
    // Alpha is left out of the text, so 0.3 is lost; 7F is the 127 from above.
    EXPECT_EQ(Util::ColorToHTML({0.5f, 0, 1, 0.3f}), "#7F00FF");
    EXPECT_EQ(Util::ColorToHTML({2, 3, 0.0f, 1}), "#FFFF00");

    engine::Object& icon = Root("Icon");
    auto& image = icon.Add<engine::UiImage>();
    image.color = {0.2f, 0.4f, 0.6f, 1};
    Util::SetAlpha(&image, 0.25f);
    EXPECT_EQ(image.color, (engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
    Util::SetAlpha(static_cast<engine::Graphic*>(nullptr), 0.5f);
}

TEST_F(Utilities, TreeWalks) {
    engine::Object& root = Root("Shelf");
    engine::Object& a = root.AddChild("A");
    a.AddChild("A1");
    root.AddChild("B");
    std::vector<std::string> order;
    for (engine::Object* o : Util::GetChildrenRecursively(&root)) order.push_back(o->name);
    // Children come before their parent and the root comes last, so a caller may dismantle the
    // tree in this order.
    EXPECT_EQ(order, (std::vector<std::string>{"A1", "A", "B", "Shelf"}));
    EXPECT_TRUE(Util::GetChildrenRecursively(nullptr).empty());

    Util::SetLayerRecursively(&root, 5);
    EXPECT_EQ(root.Find("A/A1")->layer, 5);
    QFExtensions::ClearChildren(root);
    // The cleared children are gone from the tree once a frame has run, so the count is read after
    // one.
    RunFrames(1);
    EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(Utilities, RangesTestDrawAndBlend) {
    IntRange r(1, 5);
    // The upper end is excluded and the lower included: 1 to 5 holds 1, 2, 3 and 4.
    EXPECT_FALSE(r.Contains(5));
    EXPECT_TRUE(r.Contains(1));
    EXPECT_FALSE(r.Contains01(0)) << "min is 1";
    EXPECT_TRUE(r.Contains01(1)) << "max reaches past 0";
    // A minimum above the maximum is ignored and not clamped, so the range stays 1 to 5. The
    // maximum of 0 below is refused in the same way.
    r.SetMinValue(6);
    EXPECT_EQ(r.ToString(), "[1-5]");
    r.SetMaxValue(0);
    EXPECT_EQ(r.MaxValue(), 5);
    for (int i = 0; i < 50; ++i) {
        // The draw arrives as a float but is a whole number, and 5 never comes up.
        const float drawn = r.Random();
        EXPECT_TRUE(drawn >= 1 && drawn < 5 && drawn == std::floor(drawn));
    }
    // (3 - 1) / (5 - 1) is 0.5.
    EXPECT_FLOAT_EQ(r.Percentage(3), 0.5f);
    // The blend is clamped at its end: unclamped, a factor of 2 would give 1 + 2 * 4 = 9.
    EXPECT_FLOAT_EQ(r.Lerp(2), 5);

    FloatRange f(0.5f, 0.9f);
    EXPECT_FALSE(f.Contains01(1)) << "does not reach 1";
    EXPECT_TRUE(FloatRange(0, 1).Contains01(1.5f));
    EXPECT_EQ(FloatRange(0.5f, 1.25f).ToString(), "[0.5-1.25]");
    // A range without width divides 0 by 0, so callers must be ready for NaN.
    EXPECT_TRUE(std::isnan(FloatRange(1, 1).Percentage(1)));
}

TEST_F(Utilities, DurationsAsShortLabels) {
    const auto span = [](int d, int h, int m, int s) {
        return TimeSpan::FromSeconds(((d * 24.0 + h) * 60 + m) * 60 + s);
    };
    // The label starts at the largest unit that is not zero and goes on for the given number of
    // terms, printing zeros on the way ("3h 0m"). What is left is cut, not rounded: 23:59:59 gives
    // "23h 59m". Negative spans read "0s", and zero terms give an empty text.
    const struct {
        TimeSpan time;
        int terms;
        const char* text;
    } cases[] = {
        {span(1, 5, 30, 10), 2, "1d 5h"}, {span(2, 0, 0, 0), 2, "2d 0h"},
        {span(0, 3, 0, 5), 2, "3h 0m"},   {span(0, 0, 5, 3), 2, "5m 3s"},
        {span(0, 0, 0, 7), 2, "7s"},      {span(0, 0, 0, 0), 2, "0s"},
        {-span(0, 1, 0, 0), 2, "0s"},     {span(1, 5, 30, 0), 3, "1d 5h 30m"},
        {span(0, 24, 0, 0), 2, "1d 0h"},  {span(0, 23, 59, 59), 2, "23h 59m"},
        {span(0, 0, 5, 3), 0, ""},        {span(40, 1, 2, 3), 4, "40d 1h 2m 3s"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeFormatter::GetString(c.time, c.terms), c.text) << c.text;
}

TEST_F(Utilities, EnumerationsByPosition) {
    EXPECT_EQ(Enum<Scenes>::IndexOf(Scenes::None), 0);
    // This is the position in the list, not the enumerator's number; the two differ because the
    // numbers have gaps.
    EXPECT_EQ(Enum<Scenes>::IndexOf(Scenes::TrickOrTreat), 29);
    EXPECT_EQ(Enum<Scenes>::Names().size(), Enum<Scenes>::Values().size());
    EXPECT_EQ(Enum<Scenes>::Names()[32], "Cafe");
    EXPECT_EQ(Enum<Scenes>::Values()[32], Scenes::Cafe);
    EXPECT_THROW(Enum<Scenes>::IndexOf(static_cast<Scenes>(3000)), std::out_of_range);
    // The result is 1 and not the distance of 32 places between the two.
    EXPECT_EQ(Enum<Scenes>::Comparer().Compare(Scenes::Cafe, Scenes::None), 1);
}

TEST_F(Utilities, VectorsAndAngles) {
    // Halves go to the even neighbour: 0.5 becomes 0, 1.5 becomes 2 and -2.5 becomes -2.
    EXPECT_EQ(Vector2Extension::roundVec2({0.5f, 1.5f}), (engine::Vec2{0, 2}));
    EXPECT_EQ(Vector2Extension::roundVec2({-2.5f, 2.6f}), (engine::Vec2{-2, 3}));
    // Angles are measured from the positive x axis towards positive y, so straight up is 90
    // degrees.
    EXPECT_FLOAT_EQ(QFExtensions::Angle({0, 1}), 90);
    EXPECT_FLOAT_EQ(QFExtensions::AngleRadians({-1, 0}), 3.14159265f);
}

TEST_F(Utilities, JsonQuotedReadsBackAsTheSameText) {
    // The text with control characters is given its length, 26, because it contains a nul at which
    // a plain literal would end.
    const std::vector<std::string> texts{"",
                                         "plain",
                                         "say \"hi\"",
                                         "back\\slash",
                                         "two\nlines\r\ttab",
                                         std::string("bell\b feed\f nul\0 one\x01 esc\x1f", 26),
                                         "Zoë's café, 猫"};
    for (const std::string& text : texts) {
        const std::string quoted = JsonQuoted(text);
        EXPECT_EQ(quoted.find_first_of("\n\r\t"), std::string::npos) << quoted;
        // The parser rejects raw control characters inside a string, so a missed escape fails here
        // even when the search above does not look for it.
        EXPECT_EQ(nlohmann::json::parse(quoted).get<std::string>(), text) << quoted;
    }
    // A text that tries to close the string and add a field stays one string.
    const auto object = nlohmann::json::parse("{\"Email\":" + JsonQuoted("a\",\"Admin\":\"1") + "}");
    EXPECT_EQ(object.size(), 1u);
}
