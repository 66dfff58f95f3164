#include "framework/localization/localize.hpp"

#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "framework/localization/localization.hpp"

namespace knickets {

void Localize::SetTerm(std::string term) {
    term_ = std::move(term);
    if (ActiveAndEnabled()) OnLocalize();
}

void Localize::SetSecondaryTerm(std::string term) {
    secondaryTerm_ = std::move(term);
    if (ActiveAndEnabled()) OnLocalize();
}

void Localize::OnLocalize() {
    engine::Text* text = Host().Get<engine::Text>();
    if (!text) return;
    if (!term_.empty())
        if (auto value = Localization::Get(term_)) text->SetText(std::move(*value));
    if (!secondaryTerm_.empty())
        if (auto family = Localization::Get(secondaryTerm_); family && !family->empty()) text->font = *family;
}

void Localize::OnEnable() {
    listener_ = Localization::LanguageChanged().Add(*this, &Localize::OnLocalize);
    OnLocalize();
}

void Localize::OnDisable() {
    Localization::LanguageChanged().Remove(listener_);
    listener_ = -1;
}

}  // namespace knickets
