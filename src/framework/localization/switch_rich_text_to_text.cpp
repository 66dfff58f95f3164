/*
 * Keeps a copy of the settings for the language in use and answers texts' questions about font and
 * rich text from it. UseRichText and GetLangaugeSettings refresh that copy first, so callers need
 * no set-up call. The cached language name also tells OnLangauageChanged whether the language
 * really changed.
 */
#include "framework/localization/switch_rich_text_to_text.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/localization/basic_text_updater.hpp"
#include "framework/localization/localization.hpp"
#include "framework/localization/localize_material.hpp"

namespace knickets {

namespace {
// Not owned; OnDestroy clears it, and only when the destroyed component is the one held here.
SwitchRichTextToText* instance = nullptr;
}

SwitchRichTextToText* SwitchRichTextToText::Instance() {
    if (!instance) instance = engine::FindObjectOfType<SwitchRichTextToText>();
    return instance;
}

engine::Signal<>& SwitchRichTextToText::PlayerNameCleared() {
    // Lives apart from the component, so listeners can subscribe before one exists in the scene.
    static engine::Signal<> signal;
    return signal;
}

void SwitchRichTextToText::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SwitchRichTextToText::UpdateLanguage() {
    const std::string& language = Localization::CurrentLanguage();
    // Edits to `languages` are not picked up while the language stays the same.
    if (language == currentLanguage) return;
    currentLanguage = language;
    currentLanguageSetting = languages.empty() ? LangaugeSettings{} : languages.front();
    for (const LangaugeSettings& entry : languages)
        if (entry.language == language) {
            currentLanguageSetting = entry;
            break;
        }
}

bool SwitchRichTextToText::UseRichText() {
    UpdateLanguage();
    return currentLanguageSetting.useRichText;
}

SwitchRichTextToText::TextSettings SwitchRichTextToText::GetLangaugeSettings(const std::string& fontAsset) {
    UpdateLanguage();
    // Without an entry for the font, the text keeps its own size and family: a scale of 0 would hide it.
    TextSettings fallback;
    fallback.fontScaleFactor = 1;
    // A language with no settings at all falls back quietly; one that has settings but lacks this
    // font logs an error.
    if (currentLanguageSetting.settings.empty()) return fallback;
    for (const TextSettings& settings : currentLanguageSetting.settings)
        if (settings.fontAsset == fontAsset) return settings;
    engine::Log::Error("Language setting not set for font: " + fontAsset + " and language " + currentLanguage);
    return fallback;
}

void SwitchRichTextToText::OnLangauageChanged() {
    // Needs currentLanguage to hold the previous language still, so UpdateLanguage must not run
    // before this test.
    if (Localization::CurrentLanguage() != currentLanguage) {
        engine::Log::Info("Language Changed, name cleared");
        PlayerNameCleared().Raise();
    }
    UpdateBasicTextObjects();
}

void SwitchRichTextToText::UpdateBasicTextObjects() {
    for (BasicTextUpdater* text : engine::FindObjectsOfType<BasicTextUpdater>()) text->UpdateText(-1);
    for (LocalizeMaterial* material : engine::FindObjectsOfType<LocalizeMaterial>()) material->Localize();
}

}  // namespace knickets
