#pragma once
// A line (or box) of text the player types into. Tapping it gives it the keyboard; typed text goes
// in at the caret, filtered by the content type and cut at the character limit. Return submits a
// single line, Escape or a tap elsewhere ends the edit. Positions count characters, not bytes.
#include <functional>
#include <string>

#include "engine/core/signal.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_event.hpp"

namespace engine {

class InputField : public Component, public PointerDownHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    int characterLimit = 0;  // 0: no limit
    bool interactable = true;
    bool readOnly = false;
    std::string asterisk = "*";  // shown for each character of a password or pin
    Signal<const std::string&> OnValueChanged;
    Signal<const std::string&> OnSubmit;   // Return on a single line
    Signal<const std::string&> OnEndEdit;  // whenever the edit ends, submitted or not

    /// Where the caret stands before character `index` of the shown text, in the field's local
    /// units. The text element that shows the field supplies it; without one, characters are even.
    std::function<float(const std::string& shown, int index)> measure;
    static constexpr float EVEN_CHARACTER_WIDTH = 10;

    const std::string& Text() const { return text_; }
    /// Filtered and cut like typing; the caret moves to the end.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    /// What the player sees: the text, or one asterisk per character.
    std::string ShownText() const;
    int Length() const;

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    int CaretPosition() const { return caret_; }
    void SetCaretPosition(int index);
    int SelectionAnchor() const { return anchor_; }
    bool HasSelection() const { return anchor_ != caret_; }
    void SelectAll();
    /// The x of a character boundary of the shown text (see `measure`).
    float CaretX(int index) const;
    /// Real seconds since the caret last moved; the caret graphic blinks from it.
    float SecondsSinceCaretMoved() const;

    void OnPointerDown(PointerEvent& e) override;
    void Update() override;
    void OnDisable() override;

private:
    void Insert(const std::string& typed);
    void DeleteSelection();
    void Backspace();
    void DeleteForward();
    void MoveCaret(int to, bool extend);
    bool Accepts(uint32_t c, int at) const;
    void Changed();
    int IndexNear(float x) const;

    std::string text_;
    int caret_ = 0;
    int anchor_ = 0;
    bool focused_ = false;
    double caretMovedAt_ = 0;
};

/// Draws the caret of an input field while it is focused (blinking), or its selection.
class InputCaret : public Graphic {
public:
    Ref<InputField> field;
    Color selectionColor{0.66f, 0.81f, 1, 0.75f};
    float caretWidth = 2;
    float blinkRate = 0.85f;  // blinks a second; 0 keeps it lit

    /// Whether the caret is lit this frame.
    bool CaretShown() const;
    void Populate(UiMesh& mesh) override;
    void Update() override;

private:
    bool shown_ = false;
    int caret_ = -1, anchor_ = -1;
};

}  // namespace engine
