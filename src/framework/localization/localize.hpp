#pragma once
// Puts a term on the text of its object, and again whenever the language changes, while enabled. A
// second term names the font family to draw it in per language. Disabled, it leaves the text alone,
// so code can write a name or a number there instead.
#include <string>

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

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string term_;
    std::string secondaryTerm_;
    int listener_ = -1;
};

}  // namespace knickets
