#include "minigames/puzzle/sticker_editor/list_text_warm.hpp"

#include <set>

#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace knickets::stationery_shop {

using namespace engine;

namespace {

constexpr size_t LETTERS_A_STEP = 12;  // about a millisecond of outlined letters

/// Every character of the words once, whole UTF-8 sequences kept together, in runs of LETTERS_A_STEP.
std::vector<std::string> LetterRuns(const std::vector<std::string>& words) {
    std::set<std::string> letters;
    for (const std::string& word : words)
        for (size_t i = 0; i < word.size();) {
            size_t length = 1;
            while (i + length < word.size() && (static_cast<unsigned char>(word[i + length]) & 0xC0) == 0x80) ++length;
            letters.insert(word.substr(i, length));
            i += length;
        }
    std::vector<std::string> runs;
    size_t inRun = LETTERS_A_STEP;
    for (const std::string& letter : letters) {
        if (inRun == LETTERS_A_STEP) {
            runs.emplace_back();
            inRun = 0;
        }
        runs.back() += letter;
        ++inRun;
    }
    return runs;
}

void DrawAs(Text& text, const std::string& words) {
    text.SetText(words);
    UiMesh scratch;
    text.Populate(scratch);
}

}  // namespace

void LetterWarmUp::AddSteps(const Ref<Text>& text, const std::vector<std::string>& words) {
    for (const std::string& shown : text->autoSize ? words : LetterRuns(words))
        steps_.emplace_back([text, shown] {
            if (text) DrawAs(*text, shown);
        });
}

void LetterWarmUp::AddEntry(Object& list, const TemplateBuilder& item, const std::vector<WordsForText>& texts) {
    if (!item || !list.Parent()) return;
    // Beside the list, not in it: a list filling meanwhile would lay the copy out as one of its entries.
    Object& holder = list.Parent()->AddChild("LetterWarmUp");
    holder.SetActive(false);
    Object& copy = Instantiate(item, &holder, "Entry");
    for (Text* text : copy.GetAllInChildren<Text>(true))
        for (const auto& [name, words] : texts)
            if (text->Host().name == name) AddSteps(Ref<Text>(text), words);
    steps_.emplace_back([done = Ref<Object>(&holder)] {
        if (done) Destroy(*done);
    });
}

void LetterWarmUp::AddText(Text& text, const std::vector<std::string>& words) {
    Object* parent = text.Host().Parent();
    const auto* rect = text.Host().Get<RectTransform>();
    if (!parent || !rect) return;
    // A hidden twin of the same size and style, so that the text itself goes on showing what the child sees.
    Object& holder = parent->AddChild("LetterWarmUp");
    holder.SetActive(false);
    auto& twinRect = holder.Add<RectTransform>();
    twinRect.anchorMin = rect->anchorMin;
    twinRect.anchorMax = rect->anchorMax;
    twinRect.pivot = rect->pivot;
    twinRect.sizeDelta = rect->sizeDelta;
    holder.transform.SetLocalScale(text.Host().transform.LocalScale());
    Text& twin = holder.Add<Text>();
    twin.font = text.font;
    twin.fontSize = text.fontSize;
    twin.alignment = text.alignment;
    twin.wrap = text.wrap;
    twin.lineSpacing = text.lineSpacing;
    twin.autoSize = text.autoSize;
    twin.minSize = text.minSize;
    twin.maxSize = text.maxSize;
    twin.overflow = text.overflow;
    twin.rich = text.rich;
    twin.outlineWidth = text.outlineWidth;
    twin.shadow = text.shadow;
    twin.shadowSoftness = text.shadowSoftness;
    AddSteps(Ref<Text>(&twin), words);
    steps_.emplace_back([done = Ref<Object>(&holder)] {
        if (done) Destroy(*done);
    });
}

}  // namespace knickets::stationery_shop
