#pragma once
// A label that shows integer observables through a format: each "{Class.Property}" in it becomes that
// observable's current number, with thousands separators, and follows it as it changes. The first
// token's number can count up to a new value instead of jumping.
//
//   text.SetFormatString("{PlayerCurrency.Gems}");
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/tween.hpp"
#include "engine/scene/component.hpp"
#include "engine/text/text.hpp"
#include "framework/observable/observable.hpp"

namespace knickets {

/// How a change of the first token's number is shown.
enum class TextChangeStyle { Instant = 0, Tween = 1, TweenUnscaled = 2, Frozen = 3 };

class ObserverText : public engine::Component {
public:
    static constexpr float DEFAULT_TWEEN_SECONDS = 0.5f;

    /// The format, as the scene sets it before the object starts.
    std::string formatString;
    TextChangeStyle changeStyle = TextChangeStyle::Instant;
    float tweenTime = DEFAULT_TWEEN_SECONDS;

    const std::string& FormatString() const { return formatString; }
    /// Unbinds everything, binds the tokens of `format` and shows it.
    void SetFormatString(std::string format);
    /// Shows just the number of `observable`.
    void SetFormatString(Observable<int>& observable);
    /// `observable0` stands for the whole of `format`.
    void SetFormatString(std::string format, Observable<int>& observable0);

    /// Sets the shown number, then refreshes at once whatever the style (a bound token wins).
    void SetValue(int value);
    void ForceUpdate() { OnValueChanged(); }
    /// The refresh; every bound observable calls it on a real change.
    virtual void OnValueChanged();
    /// Composes the label from the shown number and the other tokens' values.
    void UpdateText();
    /// Sets the shown number to 0 and unbinds every token.
    void ClearReplacements();

    /// The number shown for the first token, which the count moves.
    Observable<int>& Value() { return value; }
    TextChangeStyle ChangeStyle() const { return changeStyle; }
    void SetChangeStyle(TextChangeStyle style);
    float TweenTime() const { return tweenTime; }
    void SetTweenTime(float seconds) { tweenTime = seconds; }

    /// The number as the label writes it: "1,010".
    static std::string FormatNumber(int number);

    void Wake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    engine::Text& Label();

private:
    struct Replacement {
        std::string token;
        engine::Ref<Observable<int>> observable;  // may die first, with its owner
    };

    /// The token's number; -1 once its observable is gone.
    static int Current(const Replacement& replacement);
    void Bind(const std::string& format);
    void Track(std::string token, Observable<int>& observable);
    void Refresh(TextChangeStyle style);
    void StopCount();
    void InitialBinding();

    engine::Ref<engine::Text> text;
    std::vector<Replacement> replacements;
    Observable<int> value{0};
    /// Stand-ins holding -1 for tokens that named nothing.
    std::vector<std::unique_ptr<Observable<int>>> missing_;
    engine::Ref<engine::Tween> tween;
    bool initilized = false;
};

}  // namespace knickets
