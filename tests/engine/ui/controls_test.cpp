// Sliders, toggles and text fields, worked by fingers and keys.
#include <gtest/gtest.h>

#include "engine/ui/input_field.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "ui_fixture.hpp"

using namespace engine;

// Adds nothing to UiTest; it gives these tests a suite name of their own and is the base that
// TextEntry builds on.
class Controls : public UiTest {};

TEST_F(Controls, SliderFollowsADragAndItsFillStretchesByAnchors) {
    Canvas& canvas = MakeCanvas();
    RectTransform& track = Box(canvas, "Slider", {0, 0}, {400, 40});
    auto& slider = track.Host().Add<Slider>();
    RectTransform& fill = Box(track.Host(), "Fill", {0, 0}, {0, 0});
    // Stretched with no size of its own, the fill takes its width from its anchors alone, so the
    // anchors checked below are the whole picture of the value.
    fill.Stretch();
    RectTransform& handle = Box(track.Host(), "Handle", {0, 0}, {40, 40});
    slider.fillRect = fill;
    slider.handleRect = handle;
    slider.minValue = 0;
    slider.maxValue = 10;
    std::vector<float> heard;
    slider.OnValueChanged.Add([&](float v) { heard.push_back(v); });

    // The track runs from -200 to 200, so -100 is 100 of 400 units along: a quarter of the range 0
    // to 10.
    Press(Screen({-100, 0}));  // a quarter along the track
    EXPECT_FLOAT_EQ(slider.Value(), 2.5f) << "a press on the track jumps there";
    // Ten moves of 20 units, the last one exactly on the release point: 300 of 400 units gives
    // 7.5.
    for (int x = -80; x <= 100; x += 20) MoveTo(Screen({float(x), 0}));
    Release(Screen({100, 0}));
    EXPECT_FLOAT_EQ(slider.Value(), 7.5f);
    EXPECT_FLOAT_EQ(fill.anchorMin.x, 0);
    EXPECT_FLOAT_EQ(fill.anchorMax.x, 0.75f);
    Vec3 c[4];
    handle.WorldCorners(c);
    // Corners 0 and 3 are the two ends of the bottom edge, so their average is the handle's
    // centre.
    EXPECT_FLOAT_EQ((c[0].x + c[3].x) / 2, Screen({100, 0}).x) << "the handle sits under the finger";

    slider.direction = Slider::Direction::RightToLeft;
    slider.wholeNumbers = true;
    // 2.4 rounds to 2, a fifth of the range, so the fill covers the last fifth of the track: 0.8
    // to 1.
    slider.SetValue(2.4f);
    EXPECT_EQ(slider.Value(), 2);
    EXPECT_FLOAT_EQ(fill.anchorMin.x, 0.8f) << "from the right, both anchors move";
    EXPECT_FLOAT_EQ(fill.anchorMax.x, 1);
    // Counted after the change to 2. Then 2.2 rounds back to 2 and stays silent, while 99 is
    // clamped to 10 and is heard once.
    const size_t before = heard.size();
    slider.SetValue(2.2f);
    slider.SetValue(99);
    EXPECT_EQ(slider.Value(), 10);
    EXPECT_EQ(heard.size(), before + 1) << "only real changes are heard";

    track.Host().Add<CanvasGroup>().interactable = false;
    // Counted from the right this point would ask for about 7.5, so a value still at 10 shows that
    // the tap was refused.
    Tap(Screen({-100, 0}));
    EXPECT_EQ(slider.Value(), 10) << "a group that is not interactable locks it";
}

TEST_F(Controls, PressingTheHandleDoesNotJump) {
    Canvas& canvas = MakeCanvas();
    RectTransform& track = Box(canvas, "Slider", {0, 0}, {400, 40});
    auto& slider = track.Host().Add<Slider>();
    RectTransform& handle = Box(track.Host(), "Handle", {0, 0}, {40, 40});
    slider.handleRect = handle;
    // Half way puts the handle's centre at 0, covering -20 to 20. The press at 15 is therefore on
    // the handle, 15 units off its centre.
    slider.SetValue(0.5f);
    Press(Screen({15, 0}));
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
    // The slider keeps those 15 units between finger and handle: 4 units of movement over 400 add
    // 0.01. Centring the handle on the finger would give 0.5475 instead.
    MoveTo(Screen({19, 0}));
    EXPECT_FLOAT_EQ(slider.Value(), 0.51f) << "it follows within the drag threshold";
    MoveTo(Screen({55, 0}));
    EXPECT_FLOAT_EQ(slider.Value(), 0.6f);
    Release(Screen({55, 0}));
}

TEST_F(Controls, ToggleFlipsOnATapAndShowsItsMark) {
    Canvas& canvas = MakeCanvas();
    RectTransform& box = Box(canvas, "Toggle", {0, 0}, {60, 60});
    auto& toggle = box.Host().Add<Toggle>();
    UiImage* mark = Box(box.Host(), "Mark", {0, 0}, {40, 40}).Host().Get<UiImage>();
    // The mark lies on top of the box, so it must not take the hit meant for the toggle beneath
    // it.
    mark->raycastTarget = false;
    toggle.graphic = Ref<Graphic>(mark);
    // Fixes the starting state, so that the first tap has to turn the toggle on.
    toggle.SetIsOnWithoutNotify(false);
    std::vector<bool> heard;
    toggle.OnValueChanged.Add([&](bool on) { heard.push_back(on); });
    Tap(Screen({0, 0}));
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(mark->Enabled());
    Tap(Screen({0, 0}));
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(mark->Enabled());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// Gives each test a new, unfocused field 300 by 40 in the middle of the screen, with a caret
// graphic as its child. Tests tap the field first when they need the keyboard.
class TextEntry : public Controls {
protected:
    InputField* field = nullptr;
    InputCaret* caret = nullptr;
    void SetUp() override {
        // The override replaces the base version, so the base must be called by hand, before
        // anything is built on it.
        Controls::SetUp();
        Canvas& canvas = MakeCanvas();
        RectTransform& box = Box(canvas, "Field", {0, 0}, {300, 40});
        field = &box.Host().Add<InputField>();
        RectTransform& caretBox = Box(box.Host(), "Caret", {0, 0}, {0, 0}, false);
        // Stretching gives the caret the field's own rectangle, so its mesh is measured from the
        // field's centre.
        caretBox.Stretch();
        caret = &caretBox.Host().Add<InputCaret>();
        caret->field = *field;
        caret->raycastTarget = false;
    }
    // The text waits in Input until a frame runs, so a result can be checked as soon as this
    // returns.
    static void Type(const std::string& text) {
        Input::Type(text);
        RunFrames(1);
    }
    // Sends a full press and release, so a key that must stay down, such as Shift, has to go
    // through Input directly. The parameter's type is written engine::Key because this method
    // hides the plain name inside the class; Key::Left still works, as only types and namespaces
    // are considered before "::".
    static void Key(engine::Key key) {
        Input::KeyDown(key);
        Input::KeyUp(key);
        RunFrames(2);
    }
};

TEST_F(TextEntry, TypingBackspaceAndArrowsEditAtTheCaret) {
    std::vector<std::string> changes;
    field->OnValueChanged.Add([&](const std::string& t) { changes.push_back(t); });
    Type("ignored");
    EXPECT_EQ(field->Text(), "") << "only a focused field hears the keyboard";
    Tap(Screen({0, 0}));
    ASSERT_TRUE(field->IsFocused());
    Type("Pipwck");
    // Two steps back from the end leave the caret between "w" and "c", where the missing letter
    // goes.
    Key(Key::Left);
    Key(Key::Left);
    Type("i");
    EXPECT_EQ(field->Text(), "Pipwick");
    Key(Key::End);
    Key(Key::Backspace);
    EXPECT_EQ(field->Text(), "Pipwic");
    Key(Key::Home);
    Key(Key::Delete);
    EXPECT_EQ(field->Text(), "ipwic");
    EXPECT_EQ(changes.back(), "ipwic");
    // Pipwck, Pipwick, Pipwic, ipwic: one signal for a whole typed string, and none for moving the
    // caret or for typing without focus.
    EXPECT_EQ(changes.size(), 4u);
}

TEST_F(TextEntry, ReturnSubmitsAndATapElsewhereEndsTheEdit) {
    std::string submitted, ended;
    field->OnSubmit.Add([&](const std::string& t) { submitted = t; });
    field->OnEndEdit.Add([&](const std::string& t) { ended = t; });
    Tap(Screen({0, 0}));
    Type("hello");
    // On a single line, Return raises both signals and gives up the focus.
    Key(Key::Return);
    EXPECT_EQ(submitted, "hello");
    EXPECT_EQ(ended, "hello");
    EXPECT_FALSE(field->IsFocused());

    Tap(Screen({0, 0}));
    Type("!");
    // This point is far above the field, which is 40 high. Losing focus this way ends the edit
    // without submitting, so submitted still holds the older text.
    Tap(Screen({0, 200}));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, "hello!");
    EXPECT_EQ(submitted, "hello");
}

TEST_F(TextEntry, ContentTypesFilterAndTheLimitCuts) {
    struct Case {
        InputField::ContentType type;
        // Zero means no limit. The limit counts characters, not bytes: "ñan" is three characters
        // but four bytes in UTF-8.
        int limit;
        const char* typed;
        const char* kept;
    };
    // Unwanted characters are dropped one by one and the rest is kept. A minus counts only at the
    // front, a second point or "@" goes, and a name gets capitals and single spaces. The Pin case
    // shows that the filter comes before the limit: the "a" does not use up one of the four
    // places.
    const Case cases[] = {
        {InputField::ContentType::Standard, 0, "a b\tc", "a bc"},
        {InputField::ContentType::IntegerNumber, 0, "-12-3.4x", "-1234"},
        {InputField::ContentType::DecimalNumber, 0, "1.2.3", "1.23"},
        {InputField::ContentType::Pin, 4, "12a3456", "1234"},
        {InputField::ContentType::Alphanumeric, 0, "ab_12 ü", "ab12"},
        {InputField::ContentType::Name, 0, " ann  o'neil", "Ann O'neil"},
        {InputField::ContentType::EmailAddress, 0, "kid@@pip..wick.town", "kid@pip.wick.town"},
        {InputField::ContentType::Standard, 3, "ñandú", "ñan"},
    };
    for (const Case& k : cases) {
        field->contentType = k.type;
        field->characterLimit = k.limit;
        // Type and limit are set first because SetText filters with the settings it finds. It
        // needs no focus.
        field->SetText(k.typed);
        EXPECT_EQ(field->Text(), k.kept) << k.typed;
    }
    field->contentType = InputField::ContentType::Password;
    // Clears the limit of 3 left by the last case, which would cut the password short.
    field->characterLimit = 0;
    field->SetText("sécret");
    EXPECT_EQ(field->ShownText(), "******");
    EXPECT_EQ(field->Length(), 6);
}

TEST_F(TextEntry, CaretAndSelectionAreDrawn) {
    field->SetText("abcd");
    UiMesh mesh;
    // The same mesh is filled again further down. The counts of four hold only if Populate
    // replaces the old vertices instead of adding to them.
    caret->Populate(mesh);
    EXPECT_TRUE(mesh.vertices.empty()) << "nothing while the field is not focused";
    Tap(Screen({0, 0}));
    caret->Populate(mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    const float left = -150;  // the field is 300 wide about its centre
    EXPECT_FLOAT_EQ((mesh.vertices[0].position.x + mesh.vertices[3].position.x) / 2,
                    left + 4 * InputField::EVEN_CHARACTER_WIDTH);
    RunFrames(40);  // past half a blink
    EXPECT_FALSE(caret->CaretShown());
    // Held down across both arrow keys, so the caret moves while the anchor stays at 4.
    Input::KeyDown(Key::LeftShift);
    Key(Key::Left);
    Key(Key::Left);
    EXPECT_EQ(field->SelectionAnchor(), 4);
    EXPECT_EQ(field->CaretPosition(), 2);
    caret->Populate(mesh);
    // Still a single quad: the selection is drawn without a caret bar. It spans characters 2 to 4
    // at ten units each.
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, left + 20);
    EXPECT_FLOAT_EQ(mesh.vertices[3].position.x, left + 40);
    EXPECT_EQ(mesh.vertices[0].color, caret->selectionColor);
    Input::KeyUp(Key::LeftShift);
    Type("Z");
    EXPECT_EQ(field->Text(), "abZ") << "typing replaces the selection";
}

TEST_F(TextEntry, ATapInAFocusedFieldPlacesTheCaretAndReturnCanBreakLines) {
    field->SetText("abcdef");
    Tap(Screen({0, 0}));
    EXPECT_EQ(field->CaretPosition(), 6) << "the first tap gives the keyboard, caret at the end";
    // 28 units at ten to a character is 2.8, which rounds to boundary 3; cutting the fraction off
    // would give 2.
    Tap(Screen({-150 + 28, 0}));
    EXPECT_EQ(field->CaretPosition(), 3) << "the nearest boundary to the finger";
    // Changed while the field has focus and the caret is at 3, so the break lands in the middle of
    // the text.
    field->lineType = InputField::LineType::MultiLineNewline;
    Key(Key::Return);
    EXPECT_EQ(field->Text(), "abc\ndef");
    EXPECT_TRUE(field->IsFocused());
    field->readOnly = true;
    Type("x");
    Key(Key::Backspace);
    EXPECT_EQ(field->Text(), "abc\ndef") << "read only: the caret moves, the text stays";
}
