/*
 * Builds the language picker and makes texts that already stand on a screen follow the language.
 * The picker's entries hand UI_CustomDropDown their position in Localization::EnabledLanguages, so
 * list and table must keep the same order. FollowLanguage recognises a text by comparing it with
 * the translations in use at that moment, so it has to run after the texts are built and before
 * the language changes. AddLanguageSwitcher belongs on a root that stays, where it also ties a
 * language change to the saved player name.
 */
#include "scenery/panels/language_drop_down_builder.hpp"

#include <initializer_list>
#include <map>

#include "economy/profile/player_controller.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/ui_custom_drop_down.hpp"
#include "framework/localization/localization.hpp"
#include "framework/localization/localize.hpp"
#include "framework/localization/set_drop_drown_language_on_open.hpp"
#include "framework/localization/switch_rich_text_to_text.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/words.hpp"

namespace knickets::scenery {

using kit::Tone;

namespace {
constexpr float PICKER_WIDTH = 240;
constexpr float ENTRY_WIDTH = 260;
constexpr float LIST_PADDING = 20;
constexpr float WORDS_SHARE = 0.44f;          // of a pill's height, as the kit's pills
constexpr float OUTLINE_SHARE = 0.1f;         // of the words' size
constexpr float BUTTON_PADDING = 18;          // between a button's edge and its words
constexpr float SMALLEST_SHARE = 0.5f;        // of the words' size, when a translation is long
constexpr engine::Vec2 LIST_PLACE{150, -20};  // from the card's centre: beside the pill, over the switches

/// Each language is listed in its own words, whatever the language in use, so a parent finds theirs.
std::string OwnName(const std::string& language) {
    // Built once, on the first call. A language missing here is shown under its table name, so
    // "French" would come back as "French".
    static const std::map<std::string, std::string> names = {
        {"English", "English"}, {"Spanish", "Español"}, {"Japanese", "日本語"}, {"Chinese", "中文"}};
    auto found = names.find(language);
    return found == names.end() ? language : found->second;
}

/// Words on a button were measured in the language they were built in: another language's longer
/// words shrink to the button rather than spill over its neighbours.
void FitInsideButton(engine::Text& text) {
    engine::Object* button = text.Host().Parent();
    auto* rect = text.Host().Get<engine::RectTransform>();
    // Only a text lying directly on a button is fitted; headings and loose labels keep their size.
    if (!button || !button->Get<BetterButton>() || !rect) return;
    // Padding comes off both sides: a button 240 wide leaves 240 - 36 = 204 for its words. The
    // height is left as it was.
    if (auto* frame = button->Get<engine::RectTransform>()) rect->sizeDelta.x = frame->sizeDelta.x - 2 * BUTTON_PADDING;
    text.autoSize = true;
    // The size it was built with becomes the ceiling, so short words don't grow; words built at 40
    // may shrink to 20 and no further.
    text.maxSize = text.fontSize;
    text.minSize = text.fontSize * SMALLEST_SHARE;
}

// Pills, the gaps between them and padding at both ends: four languages take four pill heights,
// three gaps and 40 units. The count becomes a float first, since subtracting 1 from an unsigned
// zero would wrap to a huge number.
float ListHeight(size_t entries) {
    const float count = static_cast<float>(entries);
    return count * kit::PILL_BUTTON_HEIGHT + (count - 1) * kit::GAP + 2 * LIST_PADDING;
}
}  // namespace

UI_CustomDropDown& BuildLanguageDropDown(engine::Object& row, engine::Object& card) {
    const std::vector<std::string>& languages = Localization::EnabledLanguages();
    // The pill gets no term, because a language's own name is not translated; its label is added
    // by hand below.
    BetterButton& pill = kit::PillButton(row, "LanguagePicker", "", Tone::Sky, PICKER_WIDTH);
    kit::Words(pill.Host(), "Label", OwnName(Localization::CurrentLanguage()), kit::PILL_BUTTON_HEIGHT * WORDS_SHARE,
               kit::Paper(), kit::PILL_BUTTON_HEIGHT * WORDS_SHARE * OUTLINE_SHARE);

    engine::RectTransform& window =
        kit::Element(card, "LanguageList", {ENTRY_WIDTH + 2 * LIST_PADDING, ListHeight(languages.size())});
    // Keeps the list out of the card's layout, so it can lie over the other rows at LIST_PLACE
    // without moving them.
    window.Host().Add<engine::LayoutElement>().ignoreLayout = true;
    kit::Place(window.Host(), LIST_PLACE);
    auto& backing = window.Host().Add<engine::UiImage>();
    backing.sprite = kit::InterfaceSprite("card");
    backing.color = kit::Colours(Tone::Sky).tint;
    window.Host().Add<engine::Mask>();
    auto& scroll = window.Host().Add<engine::ScrollRect>();
    scroll.horizontal = false;
    engine::Object& content = kit::Column(window.Host());
    auto& contentRect = *content.Get<engine::RectTransform>();
    // Anchor and pivot are both at the top middle, so the column hangs from the window's top edge,
    // 20 units in, and grows downwards.
    contentRect.SetAnchors({0.5f, 1}, {0.5f, 1});
    contentRect.pivot = {0.5f, 1};
    contentRect.anchoredPosition = {0, -LIST_PADDING};
    scroll.content = contentRect;

    auto& dropDown = pill.Host().Add<UI_CustomDropDown>();
    dropDown.scrollView = scroll;
    dropDown.scrollViewContent = content;
    // Takes the label made above, so that must exist by now: the result is dereferenced without a
    // test.
    dropDown.currentSelection_rich = *pill.Host().GetInChildren<engine::Text>(true);
    for (size_t i = 0; i < languages.size(); ++i) {
        BetterButton& entry = kit::PillButton(content, languages[i], "", Tone::Mint, ENTRY_WIDTH);
        kit::Words(entry.Host(), "Label", OwnName(languages[i]), kit::PILL_BUTTON_HEIGHT * WORDS_SHARE, kit::Paper(),
                   kit::PILL_BUTTON_HEIGHT * WORDS_SHARE * OUTLINE_SHARE);
        // The index is copied into the handler, so each entry keeps its own position after the
        // loop has moved on.
        entry.OnClickHandler().Add(dropDown,
                                   [&dropDown, index = static_cast<int>(i)] { dropDown.SetSelectedItem(index); });
    }
    pill.OnClickHandler().Add(dropDown, &UI_CustomDropDown::OnClick);
    pill.Host().Add<SetDropDrownLanguageOnOpen>();
    // Comes after the scroll view and entries are set, and leaves the list closed until the pill
    // is tapped.
    dropDown.CloseScrollView();
    return dropDown;
}

void AddLanguageSwitcher(engine::Object& root) {
    // A second call on the same root does nothing, so the languages and the handler are not added
    // twice.
    if (root.Get<SwitchRichTextToText>()) return;
    auto& switcher = root.Add<SwitchRichTextToText>();
    // Our fonts draw every language as rich text, so no language needs plain-text settings.
    for (const std::string& language : Localization::EnabledLanguages())
        switcher.languages.push_back({.language = language, .useRichText = true, .settings = {}});
    // Runs once the list is filled but before the handler below is added, so this first update
    // can't clear the name through it.
    switcher.UpdateLanguage();
    SwitchRichTextToText::PlayerNameCleared().Add(switcher, [] {
        // With no player controller around there is no name to clear, and the event passes without
        // effect.
        if (PlayerController* player = PlayerController::Instance()) {
            player->SetPlayerName("");
            player->SavePreferences();
        }
    });
}

void FollowLanguage(engine::Object& root, std::initializer_list<const char*> terms) {
    for (engine::Text* text : root.GetAllInChildren<engine::Text>(true)) {
        // A text that already follows a term is left as it is, which also makes a repeated call
        // harmless.
        if (text->Host().Get<Localize>()) continue;
        // The whole text must equal the translation, so "Sound" matches but "Sound: 3" does not.
        // Missing and empty translations are skipped, and if two terms read the same, the first in
        // the list wins.
        for (const char* term : terms)
            if (auto words = Localization::Get(term); words && !words->empty() && *words == text->text) {
                // Fitted first, while the font size is still the one the words were built with.
                FitInsideButton(*text);
                text->Host().Add<Localize>(term);
                break;
            }
    }
}

}  // namespace knickets::scenery
