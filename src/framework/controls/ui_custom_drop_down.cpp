/*
 * Opens and closes the list and copies the chosen entry's look onto one of two texts, rich or
 * plain. A pick goes through ShowSelectedItem first, and only when that succeeds is the list
 * closed and the callback raised. Enabling uses the display step alone, so listeners hear nothing.
 */
#include "framework/controls/ui_custom_drop_down.hpp"

#include <algorithm>

#include "engine/scene/object.hpp"
#include "framework/localization/localization.hpp"

namespace knickets {

namespace {
/// The plain copy's soft shadow sits this far below and right of the entry's outline width.
engine::Vec2 ShadowFromOutline(float width) {
    // Positive y is up, so width 2 gives (2, -2).
    return {width, -width};
}

void CopyRich(const engine::Text& entry, engine::Text& shown) {
    shown.font = entry.font;
    shown.fontSize = entry.fontSize;
    shown.SetText(entry.text);
}

void CopyPlain(const engine::Text& entry, engine::Text& shown) {
    shown.color = entry.color;
    shown.font = entry.font;
    shown.fontSize = entry.fontSize;
    shown.SetText(entry.text);
    // Outline and shadow are written even when the entry has none, so the look of an earlier entry
    // does not linger.
    const bool outlined = entry.outlineWidth > 0;
    shown.outlineWidth = outlined ? entry.outlineWidth : 0;
    shown.outlineColor = entry.outlineColor;
    shown.shadow = outlined;
    if (outlined) {
        shown.shadowColor = entry.outlineColor;
        shown.shadowOffset = ShadowFromOutline(entry.outlineWidth);
    }
}
}  // namespace

void UI_CustomDropDown::OnClick() {
    if (viewOpen)
        CloseScrollView();
    else
        OpenScrollView();
}

void UI_CustomDropDown::OpenScrollView() {
    if (scrollView) {
        scrollView->SetVerticalNormalizedPosition(1);
        scrollView->Host().SetActive(true);
    }
    viewOpen = true;
}

void UI_CustomDropDown::CloseScrollView() {
    if (scrollView) scrollView->Host().SetActive(false);
    viewOpen = false;
}

bool UI_CustomDropDown::ShowSelectedItem(int index) {
    if (!scrollViewContent || index < 0 || index >= scrollViewContent->ChildCount()) return false;
    engine::Object& entry = scrollViewContent->Child(index);
    const engine::Text* words = entry.GetInChildren<engine::Text>(true);
    if (!words) return false;
    const bool rich = words->rich;
    // Both texts are switched together, so old words in one do not show beside new words in the
    // other.
    if (currentSelection_rich) currentSelection_rich->Host().SetActive(rich);
    if (currentSelection_basic) currentSelection_basic->Host().SetActive(!rich);
    if (rich && currentSelection_rich) CopyRich(*words, *currentSelection_rich);
    if (!rich && currentSelection_basic) CopyPlain(*words, *currentSelection_basic);
    return true;
}

void UI_CustomDropDown::SetSelectedItem(int index) {
    if (!ShowSelectedItem(index)) return;
    // Closed before raising, so listeners already find `viewOpen` false.
    CloseScrollView();
    callback.Raise(index);
}

void UI_CustomDropDown::OnEnable() {
    const std::vector<std::string>& languages = Localization::EnabledLanguages();
    auto found = std::find(languages.begin(), languages.end(), Localization::CurrentLanguage());
    // The language's place in the list is used as the entry index, so the entries must stand in
    // the same order: the third language shows child 2. A language not found leaves the display as
    // it was.
    if (found != languages.end()) ShowSelectedItem(static_cast<int>(found - languages.begin()));
}

}  // namespace knickets
