#pragma once
// Shows a localized text either as its rich text or, for languages drawn in a plain face, as a plain
// text child into which it copies the rich text's words and style (font swapped for the language's,
// size scaled, wrap, spacing, colour, alignment, outline, shadow). The rules come from the scene's
// SwitchRichTextToText, unless this object overrides them per language.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/text/text.hpp"
#include "framework/localization/switch_rich_text_to_text.hpp"

namespace engine {
class RectTransform;
}

namespace knickets {

class Localize;

class BasicTextUpdater : public engine::Component {
public:
    using LangaugeSettings = SwitchRichTextToText::LangaugeSettings;
    using TextSettings = SwitchRichTextToText::TextSettings;

    engine::Ref<engine::Text> text;      // the plain child; the first Text among the children when unset
    engine::Ref<engine::Text> richText;  // on this object
    engine::Ref<Localize> localizer;
    bool forceEnglish = false;
    int attempt = 0;
    std::vector<LangaugeSettings> languages;  // per-object overrides
    LangaugeSettings localLanguageSetting;
    std::string currentLanguage;
    bool hasLocalLanguageSetting = false;

    /// Shows the right text at once and copies into the plain one a frame later (at once when inactive).
    /// A size above 0 replaces the rich text's own as the base size.
    void UpdateText(int richFontSize = -1);
    void UpdateTextImmediate(int richFontSize);
    void SetTerm(const std::string& term);
    /// Shows this text instead of a term (a name, a number).
    void SetText(const std::string& value);
    std::string Term() const;
    void ForceEnglish(bool force) { forceEnglish = force; }
    /// One more try after an empty copy; false when it was tried already since the last enable.
    bool Retry();
    void AssignTextFields();
    engine::RectTransform* GetActiveRectTransfrom();

    void Start() override;
    void OnEnable() override;

private:
    void FollowLanguage();
    bool ShowsRichText();
    void Switch();
    void Copy(int richFontSize);
    // The record that rules one group of settings: the object's own when it overrides that group.
    TextSettings Effective(bool TextSettings::*overrides);
};

}  // namespace knickets
