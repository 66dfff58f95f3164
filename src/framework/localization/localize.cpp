/*
 * Looks up terms through Localization and puts them on the Text beside it, subscribing on enable
 * and unsubscribing on disable. The optional lastShown_ remembers the words last written; once the
 * Text differs from it, code owns the words and OnLocalize stops.
 */
#include "framework/localization/localize.hpp"

#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "framework/localization/localization.hpp"

namespace knickets {

void Localize::SetTerm(std::string term) {
    // Resetting lastShown_ to the text as it reads now makes Yielded false, so the new term may
    // write.
    term_ = std::move(term);
    // Code chose this term, so the words are the term's to show again.
    if (lastShown_)
        if (const engine::Text* text = Host().Get<engine::Text>()) lastShown_ = text->text;
    if (ActiveAndEnabled()) OnLocalize();
}

void Localize::SetSecondaryTerm(std::string term) {
    secondaryTerm_ = std::move(term);
    if (ActiveAndEnabled()) OnLocalize();
}

void Localize::YieldToWrittenText(std::string shown) {
    lastShown_ = std::move(shown);
}

bool Localize::Yielded() const {
    const engine::Text* text = Host().Get<engine::Text>();
    return lastShown_ && text && text->text != *lastShown_;
}

void Localize::OnLocalize() {
    engine::Text* text = Host().Get<engine::Text>();
    if (!text || Yielded()) return;
    bool wrote = false;
    if (!term_.empty())
        if (auto value = Localization::Get(term_)) {
            // Compared before the move below empties value.
            wrote = *value != text->text;
            text->SetText(std::move(*value));
        }
    if (!secondaryTerm_.empty())
        if (auto family = Localization::Get(secondaryTerm_); family && !family->empty() && text->font != *family) {
            text->font = *family;
            wrote = true;
        }
    // Without this, the next language change would take the term's own new words for code's.
    if (lastShown_) lastShown_ = text->text;
    if (wrote) written_.Raise();
}

void Localize::OnEnable() {
    listener_ = Localization::LanguageChanged().Add(*this, &Localize::OnLocalize);
    // Catches up with a language change raised while disabled.
    OnLocalize();
}

void Localize::OnDisable() {
    Localization::LanguageChanged().Remove(listener_);
    listener_ = -1;
}

}  // namespace knickets
