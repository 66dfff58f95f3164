#pragma once
// Per language, how texts are drawn: kept as rich text, or shown as plain text in a replacement font
// with its own size, spacing, wrap, alignment, shadow and outline. One sits in the scene; texts find it
// through Instance. Fonts are named by family ("Fredoka").
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"
#include "engine/text/text_layout.hpp"

namespace knickets {

class SwitchRichTextToText : public engine::Component {
public:
    enum class HorizontalWrap { Wrap, Overflow };
    enum class VerticalWrap { Truncate, Overflow };

    struct TextSettings {
        bool overrideFontSettings = true;
        std::string fontAsset;        // the rich text's family this entry is for
        std::string replacementFont;  // the plain text's family
        bool overrideFontSizeSettings = true;
        int manualFontSize = 0;
        float fontScaleFactor = 0;
        float minScaleFactor = 0;
        bool overrideLineSpacingSettings = false;
        float lineSpacing = 1;
        bool overrideLineWrapSettings = false;
        HorizontalWrap textHorizontalWrapMode = HorizontalWrap::Wrap;
        VerticalWrap textVerticalWrapMode = VerticalWrap::Overflow;
        bool overrideLineAlignmentSettings = false;
        engine::TextAlign textAlignment = engine::TextAlign::TopLeft;
        bool overrideShadowSettings = true;
        engine::Vec2 shadowDis{0};
        bool useManualShadow = false;
        engine::Vec2 manualShadowDis{0};
        bool overrideShadowColourSettings = false;
        engine::Color manualShadowColour = {0, 0, 0, 0};
        bool overrideOutlineSettings = true;
        engine::Vec2 outlineDis{0};
        bool useManualOutline = false;
        engine::Vec2 manualOutlineDis{0};
        bool overrideOutlineColourSettings = false;
        engine::Color manualOutlineColour = {0, 0, 0, 0};
    };

    struct LangaugeSettings {
        std::string language;
        bool useRichText = true;
        std::vector<TextSettings> settings;  // one per rich-text family
    };

    std::vector<LangaugeSettings> languages;  // the first is the default
    std::string currentLanguage;
    LangaugeSettings currentLanguageSetting;

    /// The scene's one, looked up while none is known.
    static SwitchRichTextToText* Instance();
    /// Raised when a real change of language means the player's name must be cleared and saved; the
    /// player profile listens.
    static engine::Signal<>& PlayerNameCleared();

    void UpdateLanguage();
    bool UseRichText();
    TextSettings GetLangaugeSettings(const std::string& fontAsset);
    /// Run after the player picked another language: clears the name on a real change, then refreshes
    /// every text and material of the loaded scenes.
    void OnLangauageChanged();
    void UpdateBasicTextObjects();

    void OnEnable() override { UpdateLanguage(); }
    void OnDestroy() override;
};

}  // namespace knickets
