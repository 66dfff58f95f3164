#include "minigames/puzzle/sticker_editor/list_text_warm.hpp"

#include <set>

#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/graphic.hpp"

namespace knickets::stationery_shop {

using namespace engine;

namespace {

/// Every character of the words once, whole UTF-8 sequences kept together.
std::string LettersOf(const std::vector<std::string>& words) {
    std::set<std::string> letters;
    for (const std::string& word : words)
        for (size_t i = 0; i < word.size();) {
            size_t length = 1;
            while (i + length < word.size() && (static_cast<unsigned char>(word[i + length]) & 0xC0) == 0x80) ++length;
            letters.insert(word.substr(i, length));
            i += length;
        }
    std::string all;
    for (const std::string& letter : letters) all += letter;
    return all;
}

void DrawAs(Text& text, const std::string& words) {
    text.SetText(words);
    UiMesh scratch;
    text.Populate(scratch);
}

void Warm(Text& text, const std::vector<std::string>& words, const std::string& letters) {
    if (text.autoSize)
        for (const std::string& word : words) DrawAs(text, word);
    else
        DrawAs(text, letters);
}

}  // namespace

void WarmListTexts(Object& list, const TemplateBuilder& item, const std::vector<std::string>& words) {
    if (!item || words.empty()) return;
    const std::string letters = LettersOf(words);
    Object& copy = Instantiate(item, &list, "WarmUp");
    for (Text* text : copy.GetAllInChildren<Text>(true)) Warm(*text, words, letters);
    Destroy(copy);
}

void WarmText(Text& text, const std::vector<std::string>& words) {
    const std::string shown = text.text;
    Warm(text, words, LettersOf(words));
    text.SetText(shown);
}

}  // namespace knickets::stationery_shop
