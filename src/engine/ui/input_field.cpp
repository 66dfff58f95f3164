/*
 * Edits UTF-8 text and draws its caret or selection. The text is stored as bytes while caret_ and
 * anchor_ count characters, so edits convert through FieldByteOffset; the two positions are equal
 * when nothing is selected. Typed and assigned text both pass through Insert, which filters each
 * character with Accepts. Update handles keys only while the field is focused, and compares the
 * text before and after to raise one change for all edits of a frame. InputCaret watches the
 * field, marks its mesh dirty when the visible state moves, and asks CaretX where to draw.
 */
#include "engine/ui/input_field.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/interactable.hpp"
#include "engine/ui/rect_geometry.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

namespace {

// FieldCharacters of UTF-8 text, decoded one by one; a broken byte counts as one character of its own.
std::vector<std::pair<uint32_t, std::string>> FieldCharacters(const std::string& s) {
    std::vector<std::pair<uint32_t, std::string>> out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length: 0xC3 starts with 110, so two bytes. A stray
        // continuation byte matches none of the patterns and counts as one.
        const size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
        // A sequence cut short by the end of the text is taken byte by byte, so the loop below
        // cannot read past it.
        if (i + n > s.size()) {
            out.push_back({b, s.substr(i, 1)});
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits: for n = 2 it is 0x1F, so C3 A9 becomes (3
        // << 6) | 0x29 = 0xE9.
        uint32_t c = n == 1 ? b : b & (0x7F >> n);
        for (size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back({c, s.substr(i, n)});
        i += n;
    }
    return out;
}

// Steps from lead byte to lead byte: after one ASCII letter and a two-byte character, index 2 is
// byte 3. An index past the end gives the byte length.
size_t FieldByteOffset(const std::string& s, int index) {
    size_t i = 0;
    for (int k = 0; k < index && i < s.size(); ++k) {
        const auto b = static_cast<unsigned char>(s[i]);
        i += b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    }
    return std::min(i, s.size());
}

bool IsFieldDigit(uint32_t c) {
    return c >= '0' && c <= '9';
}
bool IsFieldAsciiLetter(uint32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// Letters beyond ASCII (accents, kana, hanzi) count as letters in names.
bool IsFieldLetter(uint32_t c) {
    return IsFieldAsciiLetter(c) || c >= 0xC0;
}

constexpr std::string_view EMAIL_SYMBOLS = "!#$%&'*+-/=?^_`{|}~";

}  // namespace

int InputField::Length() const {
    return static_cast<int>(FieldCharacters(text_).size());
}

std::string InputField::ShownText() const {
    if (contentType != ContentType::Password && contentType != ContentType::Pin) return text_;
    std::string shown;
    // With a one-character asterisk the shown text has as many characters as the real one, so
    // caret indices fit both.
    for (int i = 0; i < Length(); ++i) shown += asterisk;
    return shown;
}

void InputField::SetText(const std::string& text) {
    const std::string before = text_;
    SetTextWithoutNotify(text);
    // Compared after filtering, so a new text that is cut or stripped back to the old one raises
    // nothing.
    if (text_ != before) OnValueChanged.Raise(text_);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    text_.clear();
    caret_ = anchor_ = 0;
    // The text is emptied first so that Insert checks each character and the limit against the new
    // content alone.
    Insert(text);
    caret_ = anchor_ = Length();
}

// Judges one character against the text already there; `at` is the character position it would go
// in and must not exceed Length(). Control characters are refused before the content type is
// asked, apart from the line break of a MultiLineNewline field.
bool InputField::Accepts(uint32_t c, int at) const {
    if (c < 0x20 && !(c == '\n' && lineType == LineType::MultiLineNewline)) return false;
    if (c == 0x7F) return false;
    const auto chars = FieldCharacters(text_);
    auto has = [&](uint32_t x) {
        return std::any_of(chars.begin(), chars.end(), [&](const auto& p) { return p.first == x; });
    };
    const uint32_t before = at > 0 ? chars[at - 1].first : 0;
    switch (contentType) {
        case ContentType::Standard:
        case ContentType::Password:
            return true;
        case ContentType::Pin:
            return IsFieldDigit(c);
        case ContentType::IntegerNumber:
            // A minus is taken once and only at the front: "-" then "5" gives -5, while "5" then
            // "-" stays 5.
            return IsFieldDigit(c) || (c == '-' && at == 0 && !has('-'));
        case ContentType::DecimalNumber:
            return IsFieldDigit(c) || (c == '-' && at == 0 && !has('-')) || (c == '.' && !has('.'));
        case ContentType::Alphanumeric:
            return IsFieldDigit(c) || IsFieldAsciiLetter(c);
        case ContentType::Name:
            // Words of letters, one space or apostrophe between them.
            if (IsFieldLetter(c)) return true;
            if (c == ' ' || c == '\'') return at > 0 && before != ' ' && before != '\'';
            return false;
        case ContentType::EmailAddress:
            if (IsFieldDigit(c) || IsFieldAsciiLetter(c)) return true;
            if (c == '@') return !has('@');
            if (c == '.') return at > 0 && before != '.';
            return c < 0x80 && EMAIL_SYMBOLS.find(static_cast<char>(c)) != std::string_view::npos;
    }
    return false;
}

// Replaces the selection, then adds characters one at a time, so each is checked against a text
// that already holds the earlier ones. A refused character is skipped and the rest go on: "1a2" in
// an empty integer field gives 12.
void InputField::Insert(const std::string& typed) {
    DeleteSelection();
    bool capitalise = false;
    for (auto [c, bytes] : FieldCharacters(typed)) {
        // Code and bytes change together, because the code is what gets checked and the bytes are
        // what gets stored.
        if (c == '\r') c = '\n', bytes = "\n";
        // The limit counts characters and ends the loop: with a limit of 3 and "ab" in the field,
        // typing "cd" adds only the c.
        if (characterLimit > 0 && Length() >= characterLimit) break;
        if (!Accepts(c, caret_)) continue;
        if (contentType == ContentType::Name) {
            const auto chars = FieldCharacters(text_);
            // Names get a capital at the start and after a space, so "john smith" becomes "John
            // Smith". Only ASCII letters are raised; others go in as typed.
            capitalise = caret_ == 0 || chars[caret_ - 1].first == ' ';
            if (capitalise && c >= 'a' && c <= 'z') bytes = std::string(1, static_cast<char>(c - 'a' + 'A'));
        }
        text_.insert(FieldByteOffset(text_, caret_), bytes);
        // The anchor follows the caret, otherwise the inserted text would end up selected.
        anchor_ = ++caret_;
    }
}

void InputField::DeleteSelection() {
    if (!HasSelection()) return;
    // The caret may stand on either side of the anchor, depending on which way the selection was
    // made; both end at the lower position.
    const int from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
    const size_t a = FieldByteOffset(text_, from), b = FieldByteOffset(text_, to);
    text_.erase(a, b - a);
    caret_ = anchor_ = from;
}

void InputField::Backspace() {
    if (HasSelection()) return DeleteSelection();
    if (caret_ == 0) return;
    // Both ends are converted from character positions, so a character of several bytes goes as a
    // whole.
    const size_t a = FieldByteOffset(text_, caret_ - 1), b = FieldByteOffset(text_, caret_);
    text_.erase(a, b - a);
    anchor_ = --caret_;
}

void InputField::DeleteForward() {
    if (HasSelection()) return DeleteSelection();
    if (caret_ >= Length()) return;
    const size_t a = FieldByteOffset(text_, caret_), b = FieldByteOffset(text_, caret_ + 1);
    text_.erase(a, b - a);
}

// Clamps the target, so callers may pass caret_ - 1 at the start or caret_ + 1 at the end. With
// `extend` the anchor stays behind and the stretch between becomes the selection; the new time
// restarts the blink.
void InputField::MoveCaret(int to, bool extend) {
    caret_ = std::clamp(to, 0, Length());
    if (!extend) anchor_ = caret_;
    caretMovedAt_ = Time::RealNowPrecise();
}

void InputField::SetCaretPosition(int index) {
    MoveCaret(index, false);
}

void InputField::SelectAll() {
    anchor_ = 0;
    caret_ = Length();
    caretMovedAt_ = Time::RealNowPrecise();
}

float InputField::CaretX(int index) const {
    const std::string shown = ShownText();
    if (measure) return measure(shown, index);
    // Without a text element: even characters from the left edge.
    const RectTransform* rect = Host().Get<RectTransform>();
    const float left = rect ? rect->LocalRect().x : 0;
    return left + EVEN_CHARACTER_WIDTH * static_cast<float>(index);
}

// Measures each character boundary and keeps the closest; on a tie the earlier one stays. With
// even characters of 10 from a left edge of 0, x = 14 gives index 1.
int InputField::IndexNear(float x) const {
    int best = 0;
    float bestDistance = std::abs(CaretX(0) - x);
    for (int i = 1; i <= Length(); ++i) {
        const float d = std::abs(CaretX(i) - x);
        if (d < bestDistance) best = i, bestDistance = d;
    }
    return best;
}

float InputField::SecondsSinceCaretMoved() const {
    return static_cast<float>(Time::RealNowPrecise() - caretMovedAt_);
}

void InputField::ActivateInputField() {
    if (!interactable || !GroupsAllowInteraction(Host()) || !ActiveAndEnabled()) return;
    // Only a fresh focus sends the caret to the end; calling this on a focused field keeps caret
    // and selection.
    if (!focused_) caret_ = anchor_ = Length();
    focused_ = true;
    caretMovedAt_ = Time::RealNowPrecise();
}

void InputField::DeactivateInputField() {
    // Escape, a press outside, submitting and disabling can all lead here; this check keeps
    // OnEndEdit to one call per edit. The focus is dropped before the signal, so listeners find
    // the field already closed.
    if (!focused_) return;
    focused_ = false;
    anchor_ = caret_;
    OnEndEdit.Raise(text_);
}

void InputField::OnDisable() {
    DeactivateInputField();
}

void InputField::OnPointerDown(PointerEvent& e) {
    if (!interactable || !GroupsAllowInteraction(Host())) return;
    // Read before activating, which sets focused_: the first tap leaves the caret at the end, and
    // later taps move it.
    const bool wasFocused = focused_;
    ActivateInputField();
    RectTransform* rect = Host().Get<RectTransform>();
    Vec2 local;
    // A tap in a focused field puts the caret at the nearest character boundary.
    if (wasFocused && rect && ScreenPointToLocalPointInRectangle(*rect, e.position, EventCameraFor(*rect), local))
        MoveCaret(IndexNear(local.x), false);
}

void InputField::Changed() {
    caretMovedAt_ = Time::RealNowPrecise();
    OnValueChanged.Raise(text_);
}

void InputField::Update() {
    if (!focused_) return;
    // A press outside ends the edit before any key of this frame is read; one inside is left to
    // OnPointerDown.
    if (Input::PointerPressed()) {
        const RectTransform* rect = Host().Get<RectTransform>();
        if (!rect || !RectangleContainsScreenPoint(*rect, Input::PointerPosition(), EventCameraFor(*rect))) {
            DeactivateInputField();
            return;
        }
    }
    if (Input::KeyPressed(Key::Escape)) return DeactivateInputField();
    const bool shift = Input::KeyHeld(Key::LeftShift) || Input::KeyHeld(Key::RightShift);
    // Without Shift an arrow key closes the selection at its edge instead of stepping: with anchor
    // 2 and caret 5, Left goes to 2, not 4.
    if (Input::KeyPressed(Key::Left))
        MoveCaret(HasSelection() && !shift ? std::min(caret_, anchor_) : caret_ - 1, shift);
    if (Input::KeyPressed(Key::Right))
        MoveCaret(HasSelection() && !shift ? std::max(caret_, anchor_) : caret_ + 1, shift);
    if (Input::KeyPressed(Key::Home)) MoveCaret(0, shift);
    if (Input::KeyPressed(Key::End)) MoveCaret(Length(), shift);
    // A read-only field still lets the caret move and select, but takes no edits and no Return.
    if (readOnly) return;

    const std::string before = text_;
    if (Input::KeyPressed(Key::Backspace)) Backspace();
    if (Input::KeyPressed(Key::Delete)) DeleteForward();
    // Typed text arrives without control characters; new lines come as the Return key.
    if (!Input::TypedText().empty()) Insert(Input::TypedText());
    const bool submit = Input::KeyPressed(Key::Return);
    if (submit && lineType == LineType::MultiLineNewline) Insert("\n");
    if (text_ != before) Changed();
    // Listeners hear OnValueChanged first if the text changed, then OnSubmit while the field is
    // still focused, then OnEndEdit.
    if (submit && lineType != LineType::MultiLineNewline) {
        OnSubmit.Raise(text_);
        DeactivateInputField();
    }
}

bool InputCaret::CaretShown() const {
    const InputField* f = field.Get();
    if (!f || !f->IsFocused() || f->HasSelection()) return false;
    if (blinkRate <= 0) return true;
    // Lit for the first half of each blink, starting lit whenever the caret moves.
    const float period = 1 / blinkRate;
    // At a blinkRate of 0.5 the period is 2 seconds, so the caret is lit from 0 to 1 and dark from
    // 1 to 2.
    return std::fmod(f->SecondsSinceCaretMoved(), period) < period / 2;
}

void InputCaret::Update() {
    const InputField* f = field.Get();
    const bool shown = CaretShown();
    // -1 stands for no anchor to draw, so losing the focus counts as a change and a drawn
    // selection is cleared.
    const int caret = f ? f->CaretPosition() : -1, anchor = f && f->IsFocused() ? f->SelectionAnchor() : -1;
    if (shown != shown_ || caret != caret_ || anchor != anchor_) SetDirty();
    shown_ = shown;
    caret_ = caret;
    anchor_ = anchor;
}

void InputCaret::Populate(UiMesh& mesh) {
    mesh.Clear();
    mesh.texture = nullptr;
    const InputField* f = field.Get();
    if (!f || !f->IsFocused()) return;
    const engine::Rect r = Rect().LocalRect();
    // The field measures in its own space; this graphic may stand elsewhere (usually stretched over it).
    auto here = [&](float fieldX) {
        const Vec3 world = f->Host().transform.TransformPoint({fieldX, 0, 0});
        return Xform().InverseTransformPoint(world).x;
    };
    auto quad = [&](float x0, float x1, Color c) {
        mesh.AddQuad({{x0, r.y}, {0, 0}, c}, {{x0, r.y + r.height}, {0, 1}, c}, {{x1, r.y + r.height}, {1, 1}, c},
                     {{x1, r.y}, {1, 0}, c});
    };
    if (f->HasSelection()) {
        // A selection made leftwards has its caret before its anchor, hence the min and max below.
        const float a = here(f->CaretX(f->SelectionAnchor())), b = here(f->CaretX(f->CaretPosition()));
        quad(std::min(a, b), std::max(a, b), selectionColor);
    } else if (CaretShown()) {
        const float x = here(f->CaretX(f->CaretPosition()));
        // The caret is centred on the boundary: a width of 2 at x = 30 covers 29 to 31.
        quad(x - caretWidth / 2, x + caretWidth / 2, color);
    }
}

}  // namespace engine
