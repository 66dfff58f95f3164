#pragma once
// Puts a term on the text of its object, and again whenever the language changes, while enabled. A
// second term names the font family to draw it in per language. Disabled, it leaves the text alone,
// so code can write a name or a number there instead.
#include <optional>
#include <string>

#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

class Localize : public engine::Component {
public:
    Localize() = default;
    explicit Localize(std::string term, std::string secondaryTerm = "")
        : term_(std::move(term)), secondaryTerm_(std::move(secondaryTerm)) {}

    const std::string& Term() const { return term_; }
    const std::string& SecondaryTerm() const { return secondaryTerm_; }
    /// Sets the term and shows it at once (when enabled).
    void SetTerm(std::string term);
    void SetSecondaryTerm(std::string term);
    /// Writes the current language's text (and font) onto the object's Text. An absent term leaves it as it was.
    void OnLocalize();

    /// For words that code may write over later (a count, a name, another term): while the text is not
    /// what this last put there, the term leaves it alone, through language changes too. `shown` is
    /// what the text reads now, as this term's words.
    void YieldToWrittenText(std::string shown);
    /// Code has written over the words, so the term no longer shows.
    bool Yielded() const;
    /// Raised after the term's words were written, so a layout can make room for them.
    engine::Signal<>& Written() { return written_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string term_;
    std::string secondaryTerm_;
    int listener_ = -1;
    std::optional<std::string> lastShown_;  // set only for words that yield to code
    engine::Signal<> written_;
};

}  // namespace knickets
