// The drop-down list: opening and closing, copying the picked entry's look, and showing the language in
// use when it appears without counting as a pick.
#include "framework/controls/ui_custom_drop_down.hpp"

#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_fixture.hpp"
#include "framework/localization/localization.hpp"

using namespace knickets;

namespace {

// Fixture with a list of three entries and two labels for the current choice, one rich and one
// plain. It records the indices reported as picks.
class DropDownTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Spanish is the second language in the table and "Español" the second entry below, which
        // is the one expected to show at first.
        auto table = knickets::TermTable::Parse("languages\tEnglish\tSpanish\nmissing\tFallback\nHello\tHello\tHola\n");
        ASSERT_TRUE(table);
        Localization::Use(std::move(*table));
        Localization::SetCurrentLanguage("Spanish");

        engine::Canvas& canvas = MakeCanvas();
        engine::Object& host = Box(canvas, "DropDown", {0, 0}, {200, 80}).Host();
        engine::RectTransform& list = Box(canvas, "List", {0, -200}, {200, 300});
        content = &Box(list.Host(), "Content", {0, 0}, {200, 300}, false).Host();
        auto& scroll = list.Host().Add<engine::ScrollRect>();
        scroll.content = *content->Get<engine::RectTransform>();
        rich = &Box(host, "Rich", {0, 0}, {200, 80}, false).Host().Add<engine::Text>();
        plain = &Box(host, "Plain", {0, 0}, {200, 80}, false).Host().Add<engine::Text>();
        // The plain label starts with a shadow and an outline of 3, which no entry has, so the
        // tests can see that both are overwritten by the copied look.
        plain->rich = false;
        plain->shadow = true;
        plain->outlineWidth = 3;

        // The order here gives the indices the tests pick by: 0 is rich, 1 is plain with an
        // outline of 2, 2 is plain without one.
        Entry("English", true, 0);
        Entry("Español", false, 2);
        Entry("Plain", false, 0);
        // The host is off while the drop-down is added and wired, so it appears for the first time
        // when a test switches it on. The callback is already attached then, and a false pick
        // would be recorded.
        host.SetActive(false);
        dropDown = &host.Add<UI_CustomDropDown>();
        dropDown->scrollView = scroll;
        dropDown->scrollViewContent = *content;
        dropDown->currentSelection_rich = *rich;
        dropDown->currentSelection_basic = *plain;
        dropDown->callback.Add([this](int index) { picks.push_back(index); });
        dropDown->CloseScrollView();
    }

    void Entry(const std::string& words, bool isRich, float outline) {
        auto& text = Box(*content, words, {0, 0}, {200, 60}, false).Host().Add<engine::Text>();
        text.rich = isRich;
        text.outlineWidth = outline;
        text.fontSize = isRich ? 30 : 40;
        text.SetText(words);
    }

    engine::Object* content = nullptr;
    engine::Text* rich = nullptr;
    engine::Text* plain = nullptr;
    UI_CustomDropDown* dropDown = nullptr;
    std::vector<int> picks;
};

TEST_F(DropDownTest, ShowsTheLanguageInUseWithoutAPick) {
    dropDown->Host().SetActive(true);
    EXPECT_TRUE(picks.empty()) << "appearing is not picking";
    // Exactly one of the two labels is shown, chosen by whether the entry is rich. "Español" is
    // not.
    EXPECT_TRUE(plain->Host().ActiveSelf());
    EXPECT_FALSE(rich->Host().ActiveSelf());
    EXPECT_EQ(plain->text, "Español");
    EXPECT_EQ(plain->outlineWidth, 2);
    EXPECT_TRUE(plain->shadow) << "an outlined entry gives the copy an outline and a shadow";
}

TEST_F(DropDownTest, OpensClosesAndPicks) {
    dropDown->Host().SetActive(true);
    // The same call opens and closes: it turns the state round each time, and the list object is
    // switched along with viewOpen.
    dropDown->OnClick();
    EXPECT_TRUE(dropDown->viewOpen);
    EXPECT_TRUE(dropDown->scrollView->Host().ActiveSelf());
    dropDown->OnClick();
    EXPECT_FALSE(dropDown->viewOpen);
    EXPECT_FALSE(dropDown->scrollView->Host().ActiveSelf());

    dropDown->OnClick();
    dropDown->SetSelectedItem(0);
    EXPECT_EQ(picks, std::vector<int>{0});
    EXPECT_FALSE(dropDown->viewOpen) << "a pick closes the list";
    EXPECT_TRUE(rich->Host().ActiveSelf());
    EXPECT_FALSE(plain->Host().ActiveSelf());
    EXPECT_EQ(rich->text, "English");
    // Rich entries are built with size 30 and the others with 40, so the size was copied from the
    // entry.
    EXPECT_EQ(rich->fontSize, 30);

    // The list is already closed here; picking by index does not need it open.
    dropDown->SetSelectedItem(2);
    EXPECT_EQ(plain->text, "Plain");
    EXPECT_EQ(plain->outlineWidth, 0);
    EXPECT_FALSE(plain->shadow) << "a plain entry without outline has neither outline nor shadow";

    // The entries are 0 to 2, so 3 is the first index past the end. The two recorded picks are the
    // earlier ones.
    dropDown->SetSelectedItem(3);
    EXPECT_EQ(picks, (std::vector<int>{0, 2})) << "past the last entry nothing is picked";
}

}  // namespace
