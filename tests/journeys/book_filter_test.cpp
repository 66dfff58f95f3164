// The book's filter, by touch: the pickers narrow the book only on Apply, a reset takes them home, and
// the book pages through what is left.
#include <gtest/gtest.h>

#include "driver.hpp"
#include "economy/book/filter_picker.hpp"
#include "economy/book/my_collection_filter_panel.hpp"
#include "economy/book/my_collection_panel.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/panels/panel_manager.hpp"

namespace {

using knickets::MyCollectionFilterPanel;
using knickets::MyCollectionPanel;

// Looked up anew on each call, so no reference is held across a scene change. The result is
// dereferenced at once, so call it only when the MyCollection scene is up.
MyCollectionPanel& Book() {
    return *engine::FindObjectOfType<MyCollectionPanel>();
}

// This must find the panel even before the filter has first been opened, since the test reads its
// untouched state then. With no such panel in the scene, at(0) throws.
MyCollectionFilterPanel& Filter() {
    auto all = engine::FindObjectsOfType<MyCollectionFilterPanel>(true);
    return *all.at(0);
}

/// Every figure on every page of the book.
std::vector<knickets::Knicket> BookFigures() {
    // The figures are copied out, so a list taken earlier, such as third, can still be compared
    // after the book has changed.
    std::vector<knickets::Knicket> shown;
    for (const auto& page : Book().Pages())
        for (const auto& team : page.Teams)
            for (const auto& k : team.Knickets) shown.push_back(k);
    return shown;
}

// Makes no tap when the wheel already shows the name, and gives up after 80 taps, about 8 seconds
// of waiting. A failed ASSERT here leaves only this helper; the calling test carries on.
void TapUntilSelected(drive::Driver& driver, const std::string& wheel, const std::string& name,
                      const knickets::FilterPicker& picker) {
    for (int i = 0; i < 80 && picker.SelectedOption() != name; ++i) {
        driver.Tap(wheel + "Next");
        driver.Wait(0.1f);
    }
    ASSERT_EQ(picker.SelectedOption(), name);
}

}  // namespace

TEST(BookFilter, PickersNarrowTheBookOnApplyAndResetTakesThemHome) {
    drive::Launch launch;
    launch.skipTutorial = true;
    drive::Driver driver(launch);
    driver.Start();
    driver.Until("Pipwick", 30);
    driver.Goto("MyCollection");
    driver.Until("Filter", 30);
    driver.Wait(1);
    const size_t everything = BookFigures().size();
    ASSERT_GT(everything, 75u) << "the whole catalogue, over several pages";
    EXPECT_FALSE(Filter().Initialised()) << "nothing is filled before the filter first opens";
    EXPECT_EQ(Filter().Series(), "default");

    driver.Tap("Filter");
    driver.Until("Apply", 5);
    driver.Wait(0.5f);
    ASSERT_TRUE(Filter().Initialised());
    const auto& series = Filter().seriesWheel->Items();
    ASSERT_GE(series.size(), 4u);
    EXPECT_EQ(series.front().name, "1") << "the series ascend";
    EXPECT_EQ(series.back().name, "default") << "the default comes last";
    TapUntilSelected(driver, "Series", "3", *Filter().seriesWheel);
    // The wheel already stands at "3" here, so an unchanged count shows that turning it does not
    // touch the book.
    EXPECT_EQ(BookFigures().size(), everything) << "the book waits for Apply";
    driver.Shot("/tmp/knickets-book-filter.png");
    driver.Tap("Apply");
    driver.Wait(1.5f);
    const auto third = BookFigures();
    // Checked first because the loop below would pass without testing anything on an empty list.
    ASSERT_FALSE(third.empty());
    for (const auto& k : third) EXPECT_EQ(k.Season, 3) << k.KnicketId;
    driver.Shot("/tmp/knickets-book-series3.png");

    // The second "New" in the misc picker filters like the first.
    driver.Tap("Filter");
    driver.Until("Apply", 5);
    driver.Wait(0.5f);
    const auto& misc = Filter().miscWheel->Items();
    ASSERT_EQ(misc.size(), 8u);
    // Entries 5 and 6 repeat the names of 0 and 1, so a name does not identify one entry of this
    // wheel. TapUntilSelected compares names and would stop at whichever of the two came up first.
    EXPECT_EQ(misc[0].name, misc[5].name);
    EXPECT_EQ(misc[1].name, misc[6].name);

    // A reset settles after its 0.75 s; the book changes only on the Apply after it.
    driver.Tap("Reset");
    EXPECT_EQ(Filter().Series(), "3") << "the old choice holds until the picker settles";
    driver.Wait(1);
    EXPECT_EQ(Filter().Series(), "default");
    // The filter reads "default" again while the book still holds the series 3 figures: the two
    // agree only after Apply.
    EXPECT_EQ(BookFigures().size(), third.size());
    driver.Tap("Apply");
    driver.Wait(1.5f);
    EXPECT_EQ(BookFigures().size(), everything);

    // Paging through the whole book.
    const int pages = Book().PageCount();
    ASSERT_GT(pages, 1);
    driver.Tap("Next");
    driver.Wait(1);
    // PageIndex counts from zero, so 1 is the second page and 0 the first.
    EXPECT_EQ(Book().PageIndex(), 1);
    driver.Tap("Previous");
    driver.Wait(1);
    EXPECT_EQ(Book().PageIndex(), 0);
    EXPECT_EQ(driver.Faults(), 0);
    driver.Quit();
}
