/*
 * Fills a label from a format string whose "{name}" tokens stand for integer observables, and
 * redraws it when one of them changes. Tokens are registered through Track; a change then runs
 * OnValueChanged, Refresh and UpdateText. The first token is shown through `value`, which a tween
 * can move step by step, while later tokens are read straight from their observables.
 * ClearReplacements undoes the registration and comes before a new format is bound.
 */
#include "framework/binding/observer_text.hpp"

#include <cstdlib>

#include "engine/core/log.hpp"
#include "engine/scene/object.hpp"

namespace knickets {

namespace {

constexpr int UNRESOLVED = -1;  // what a token that names nothing shows

void ReplaceAll(std::string& text, const std::string& token, const std::string& with) {
    // An empty token would match at every position and the loop would not end.
    if (token.empty()) return;
    // The search goes on behind the inserted text, so that text is not scanned again.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + with.size()))
        text.replace(at, token.size(), with);
}

}  // namespace

int ObserverText::Current(const Replacement& replacement) {
    const auto* observable = replacement.observable.Get();
    return observable ? observable->Value() : UNRESOLVED;
}

std::string ObserverText::FormatNumber(int number) {
    // Widened before taking the absolute value, because the lowest int has no positive counterpart
    // in int.
    const std::string digits = std::to_string(std::llabs(static_cast<long long>(number)));
    std::string out = number < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets one at i = 1
        // (6 left) and at i = 4 (3 left), giving "1,234,567". The test on i keeps 123 from
        // starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

void ObserverText::Wake() {
    text = Host().Get<engine::Text>();
    if (!text) throw std::invalid_argument("text");
}

void ObserverText::Start() {
    InitialBinding();
}

void ObserverText::OnDestroy() {
    ClearReplacements();
}

engine::Text& ObserverText::Label() {
    // Looked up here too, for a call that arrives before Wake.
    if (!text) text = Host().Get<engine::Text>();
    if (!text) throw std::invalid_argument("text");
    return *text;
}

void ObserverText::InitialBinding() {
    if (initilized) return;
    // Set before binding, because Bind ends in Refresh, which calls this method again and would
    // otherwise recurse.
    initilized = true;
    // A format set before Start has already bound its tokens; binding again would observe them
    // twice.
    if (!replacements.empty()) return;
    // The first look shows the values as they are, without counting up to them.
    const TextChangeStyle style = changeStyle;
    if (style != TextChangeStyle::Frozen) changeStyle = TextChangeStyle::Instant;
    Bind(formatString);
    changeStyle = style;
}

void ObserverText::SetFormatString(std::string format) {
    ClearReplacements();
    formatString = std::move(format);
    Bind(formatString);
}

void ObserverText::SetFormatString(Observable<int>& observable) {
    SetFormatString("{0}", observable);
}

void ObserverText::SetFormatString(std::string format, Observable<int>& observable0) {
    ClearReplacements();
    formatString = std::move(format);
    Track(formatString, observable0);
    OnValueChanged();
}

void ObserverText::Bind(const std::string& format) {
    size_t from = 0;
    while (true) {
        const size_t open = format.find('{', from);
        if (open == std::string::npos) break;
        // A "}" standing before the "{" belongs to no token: the token closes after its own opening.
        const size_t close = format.find('}', open + 1);
        if (close == std::string::npos) break;
        std::string token = format.substr(open, close - open + 1);
        from = close + 1;
        bool bound = false;
        // A repeated token is tracked once, since UpdateText replaces all its occurrences: "{A.B}
        // / {A.B}" makes one replacement, with the name "A.B".
        for (const auto& r : replacements) bound = bound || r.token == token;
        if (bound) continue;
        const std::string name = token.substr(1, token.size() - 2);
        try {
            Track(std::move(token), Observable<int>::Find(name));
        } catch (const std::exception& e) {
            engine::Log::Error(e.what());
            missing_.push_back(std::make_unique<Observable<int>>(UNRESOLVED));
            Track(std::move(token), *missing_.back());
        }
    }
    OnValueChanged();
}

void ObserverText::Track(std::string token, Observable<int>& observable) {
    observable.AddObserver(*this, &ObserverText::OnValueChanged);
    replacements.push_back({std::move(token), observable});
}

void ObserverText::ClearReplacements() {
    // The next format's first number then counts up from 0 when tweened.
    value.SetValue(0);
    StopCount();
    for (auto r = replacements.rbegin(); r != replacements.rend(); ++r)
        if (auto* observable = r->observable.Get()) observable->RemoveObserver(*this, &ObserverText::OnValueChanged);
    replacements.clear();
    // Cleared last, after the observers are removed, because replacements may refer to observables
    // owned here.
    missing_.clear();
}

void ObserverText::SetValue(int number) {
    value.SetValue(number);
    Refresh(TextChangeStyle::Instant);
}

void ObserverText::SetChangeStyle(TextChangeStyle style) {
    if (style == changeStyle) return;
    changeStyle = style;
    // Leaving Frozen thus catches up at once, without waiting for the next change.
    OnValueChanged();
}

void ObserverText::OnValueChanged() {
    Refresh(changeStyle);
}

void ObserverText::StopCount() {
    if (auto* running = tween.Get()) running->Kill();
    tween = nullptr;
}

void ObserverText::Refresh(TextChangeStyle style) {
    InitialBinding();
    // The first token keeps the number in `value` even if its observable has moved on; the others
    // are still read afresh.
    if (style == TextChangeStyle::Frozen) {
        StopCount();
        UpdateText();
        return;
    }
    if (replacements.empty()) {
        Label().SetText(formatString);
        return;
    }
    const int target = Current(replacements.front());
    if (style == TextChangeStyle::Tween || style == TextChangeStyle::TweenUnscaled) {
        StopCount();
        // Counting starts from the number now shown: if a count to 100 has reached 40 when the
        // target becomes 120, the new one runs from 40 to 120.
        auto& count = engine::Tween::Int(this, value.Value(), target, tweenTime, [this](int step) {
            value.SetValue(step);
            UpdateText();
        });
        count.SetIgnoreTimeScale(style == TextChangeStyle::TweenUnscaled);
        tween = count;
        UpdateText();  // the other tokens show their news at once
        return;
    }
    value.SetValue(target);
    UpdateText();
}

void ObserverText::UpdateText() {
    // Works on a copy, so that formatString keeps its tokens for the next redraw.
    std::string composed = formatString;
    for (size_t i = replacements.size(); i-- > 0;) {
        const int number = i == 0 ? value.Value() : Current(replacements[i]);
        ReplaceAll(composed, replacements[i].token, FormatNumber(number));
    }
    Label().SetText(std::move(composed));
}

}  // namespace knickets
