/*
 * Each refresh finds the texts, picks up the current language's override, switches between rich
 * and plain, and then copies words and style to the plain text. SetTerm, SetText, Retry and
 * enabling all lead into UpdateText. Style is resolved group by group, with Effective choosing the
 * ruling record for wrap, font, size, spacing, alignment, outline and shadow separately. Copy and
 * Retry share the attempt counter, which enabling resets, so an empty copy is repeated once and
 * not endlessly.
 */
#include "framework/localization/basic_text_updater.hpp"

#include <glm/geometric.hpp>

#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/localization/localization.hpp"
#include "framework/localization/localize.hpp"

namespace knickets {

namespace {
using engine::TextAlign;

// Rich texts pinned to the top or bottom centre read best centred when drawn plain.
TextAlign PlainAlignment(TextAlign rich) {
    switch (rich) {
        case TextAlign::Top:
        case TextAlign::Center:
        case TextAlign::Bottom:
            return TextAlign::Center;
        default:
            return rich;
    }
}

// Turns a distance on two axes into the single number an outline width needs: (-3, 2) gives 3.
float Biggest(engine::Vec2 v) {
    return std::max(std::abs(v.x), std::abs(v.y));
}
}  // namespace

void BasicTextUpdater::AssignTextFields() {
    if (!richText) richText = Host().Get<engine::Text>();
    if (!text)
        for (engine::Text* candidate : Host().GetAllInChildren<engine::Text>(true))
            if (&candidate->Host() != &Host()) {
                // This object's own text is passed over, so the rich text cannot be taken for its
                // plain copy.
                text = candidate;
                break;
            }
    if (!localizer) localizer = Host().Get<Localize>();
}

void BasicTextUpdater::Start() {
    localizer = Host().Get<Localize>();
}

void BasicTextUpdater::OnEnable() {
    attempt = 0;
    UpdateText(-1);
}

void BasicTextUpdater::FollowLanguage() {
    const std::string& language = Localization::CurrentLanguage();
    // The override is a copy kept until the language changes; editing languages in between does
    // not reach it.
    if (language == currentLanguage) return;
    currentLanguage = language;
    hasLocalLanguageSetting = false;
    localLanguageSetting = {};
    for (const LangaugeSettings& entry : languages)
        if (entry.language == language) {
            localLanguageSetting = entry;
            hasLocalLanguageSetting = true;
            break;
        }
}

// The first that applies decides: forceEnglish, this object's entry for the language, then the
// scene's rules. With none of them the rich text is shown.
bool BasicTextUpdater::ShowsRichText() {
    if (forceEnglish) return true;
    if (hasLocalLanguageSetting) return localLanguageSetting.useRichText;
    SwitchRichTextToText* rules = SwitchRichTextToText::Instance();
    return !rules || rules->UseRichText();
}

void BasicTextUpdater::UpdateText(int richFontSize) {
    AssignTextFields();
    FollowLanguage();
    if (!Host().ActiveInHierarchy()) {
        UpdateTextImmediate(richFontSize);
        return;
    }
    Switch();
    // The localizer may write the rich text later this frame; the copy waits for it.
    StartRoutine([](BasicTextUpdater* self, engine::Ref<BasicTextUpdater> alive, int size) -> engine::Routine {
        // The lambda takes its state as parameters because these are copied into the coroutine's
        // frame, while captures would die with the temporary lambda before the routine resumes.
        co_await engine::wait::NextFrame{};
        // The component may be gone after the wait, so the raw pointer is used only while the
        // reference still resolves.
        if (alive) self->Copy(size);
    }(this, engine::Ref<BasicTextUpdater>(this), richFontSize));
}

void BasicTextUpdater::UpdateTextImmediate(int richFontSize) {
    AssignTextFields();
    FollowLanguage();
    Switch();
    Copy(richFontSize);
}

void BasicTextUpdater::Switch() {
    const bool rich = ShowsRichText();
    // The plain child is switched as a whole object, but the rich text only as a component: it
    // sits on this object, and deactivating that would take the updater down too.
    if (engine::Text* plain = text.Get()) plain->Host().SetActive(!rich);
    if (engine::Text* source = richText.Get()) source->SetEnabled(rich);
}

// The argument names the flag of one group, so an object can override the font while the scene's
// rules still govern spacing. Only the first record of the object's entry is consulted. Without
// its flag the scene's record for the rich text's font applies, or a default record when there are
// no rules or no rich text.
BasicTextUpdater::TextSettings BasicTextUpdater::Effective(bool TextSettings::*overrides) {
    if (!localLanguageSetting.settings.empty() && localLanguageSetting.settings.front().*overrides)
        return localLanguageSetting.settings.front();
    SwitchRichTextToText* rules = SwitchRichTextToText::Instance();
    return rules && richText ? rules->GetLangaugeSettings(richText->font) : TextSettings{};
}

void BasicTextUpdater::Copy(int richFontSize) {
    engine::Text* plain = text.Get();
    engine::Text* rich = richText.Get();
    if (!plain || !rich) return;

    plain->SetText(rich->text);
    // The counter must rise before the repeat: on an inactive object UpdateText calls Copy again
    // straight away, and the raised counter ends that recursion. A second empty copy goes on to
    // the styling.
    if (plain->text.empty() && attempt <= 0) {
        ++attempt;
        UpdateText(-1);
        return;
    }

    const TextSettings wrap = Effective(&TextSettings::overrideLineWrapSettings);
    if (wrap.overrideLineWrapSettings) {
        plain->wrap = wrap.textHorizontalWrapMode == SwitchRichTextToText::HorizontalWrap::Wrap;
        plain->overflow = wrap.textVerticalWrapMode == SwitchRichTextToText::VerticalWrap::Truncate
                              ? engine::TextOverflow::Truncate
                              : engine::TextOverflow::Overflow;
    } else {
        plain->wrap = true;
        plain->overflow = engine::TextOverflow::Overflow;
    }
    // Auto-sizing already set on the plain text survives a rich text without it; only a manual
    // size turns it off below.
    plain->autoSize = plain->autoSize || rich->autoSize;

    // A language without a replacement keeps the plain text's own family rather than none.
    const TextSettings font = Effective(&TextSettings::overrideFontSettings);
    if (!font.replacementFont.empty()) plain->font = font.replacementFont;

    const TextSettings size = Effective(&TextSettings::overrideFontSizeSettings);
    if (size.manualFontSize >= 1) {
        plain->autoSize = false;
        plain->fontSize = float(size.manualFontSize);
    } else {
        float base = rich->fontSize;
        // The base is the caller's size if given, else maxSize for an auto-sizing rich text, else
        // its fontSize.
        if (richFontSize > 0) {
            base = float(richFontSize);
        } else if (rich->autoSize) {
            base = rich->maxSize;
            plain->autoSize = true;
        }
        // A base of 45 with a scale of 0.75 gives 33, not 33.75. The same number becomes maxSize,
        // the ceiling for auto-sizing.
        plain->fontSize = float(int(base * size.fontScaleFactor));  // whole sizes, cut towards zero
        plain->minSize = float(int(base * size.minScaleFactor));
        plain->maxSize = plain->fontSize;
    }
    // This must follow the size step, which settles autoSize: at a fixed size it replaces a
    // Truncate chosen above.
    if (!plain->autoSize) plain->overflow = engine::TextOverflow::Overflow;

    const TextSettings spacing = Effective(&TextSettings::overrideLineSpacingSettings);
    plain->lineSpacing = spacing.overrideLineSpacingSettings ? spacing.lineSpacing : 1;
    plain->color = rich->color;

    const TextSettings align = Effective(&TextSettings::overrideLineAlignmentSettings);
    plain->alignment = align.overrideLineAlignmentSettings ? align.textAlignment : PlainAlignment(rich->alignment);

    // Outline and shadow are set afresh each time, so nothing carries over from the last language.
    const TextSettings outline = Effective(&TextSettings::overrideOutlineSettings);
    plain->outlineWidth = 0;
    // A manual outline needs none on the rich text. Otherwise the rich outline must have width and
    // alpha and the distance must not be zero: width 0.2 with distances (1, -2) gives 0.4.
    if (outline.useManualOutline ||
        (rich->outlineWidth > 0 && rich->outlineColor.a > 0 && glm::length(outline.outlineDis) > 0)) {
        plain->outlineWidth = outline.useManualOutline ? Biggest(outline.manualOutlineDis)
                                                       : rich->outlineWidth * Biggest(outline.outlineDis);
        plain->outlineColor = outline.overrideOutlineColourSettings ? outline.manualOutlineColour : rich->outlineColor;
    }
    const TextSettings shadow = Effective(&TextSettings::overrideShadowSettings);
    plain->shadow = shadow.useManualShadow || (rich->shadow && glm::length(shadow.shadowDis) > 0);
    if (plain->shadow) {
        // The derived offset is scaled axis by axis: (2, 3) on a rich offset of (1, -1) gives (2,
        // -3).
        plain->shadowOffset = shadow.useManualShadow ? shadow.manualShadowDis : shadow.shadowDis * rich->shadowOffset;
        plain->shadowColor = shadow.overrideShadowColourSettings ? shadow.manualShadowColour : rich->shadowColor;
    }
}

void BasicTextUpdater::SetTerm(const std::string& term) {
    AssignTextFields();
    if (Localize* localize = localizer.Get()) {
        // SetText leaves the localizer disabled, so going back to a term has to enable it first.
        localize->SetEnabled(true);
        localize->SetTerm(term);
    }
    UpdateText(-1);
}

void BasicTextUpdater::SetText(const std::string& value) {
    AssignTextFields();
    if (engine::Text* rich = richText.Get()) {
        rich->SetEnabled(true);
        rich->SetText(value);
        rich->ForceMeshUpdate();
    }
    // Left enabled, the localizer could write its term over this text.
    if (Localize* localize = localizer.Get()) localize->SetEnabled(false);
    UpdateText(-1);
}

std::string BasicTextUpdater::Term() const {
    const Localize* localize = localizer.Get();
    return localize ? localize->Term() : "";
}

bool BasicTextUpdater::Retry() {
    if (attempt > 0) return false;
    ++attempt;
    UpdateText(-1);
    return true;
}

engine::RectTransform* BasicTextUpdater::GetActiveRectTransfrom() {
    engine::Text* shown = ShowsRichText() ? richText.Get() : text.Get();
    return shown ? shown->Host().Get<engine::RectTransform>() : nullptr;
}

}  // namespace knickets
