/*
 * Draws a fresh puzzle for each configuration, paints its faces on the answer buttons and
 * remembers which index is right. A click is compared with that index: a match takes the same
 * closing path as the back button, anything else shakes the panel and configures it again. The
 * repeat reads its terms back from the text objects, so their active state doubles as the memory
 * of which terms were given.
 */
#include "framework/legacy/ui_parental_gateway.hpp"

#include <algorithm>

#include "engine/core/routine.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace knickets {

namespace {
void ShowTermOn(const engine::Ref<BasicTextUpdater>& text, const std::string& term, bool shown) {
    if (!text) return;
    text->Host().SetActive(shown);
    if (shown) text->SetTerm(term);
}
}  // namespace

void UI_Parental_Gateway::ConfigureParentalAdviceScreen(const std::string& titleTerm, const std::string& messageTerm,
                                                        bool showBack) {
    showBackButton = showBack;
    if (backButton) backButton->SetActive(showBackButton);
    const bool showTitle = !titleTerm.empty();
    const bool showMessage = !messageTerm.empty();
    ShowTermOn(titleText, titleTerm, showTitle);
    ShowTermOn(messageText, messageTerm, showMessage);
    // Either term alone is enough for the height of 1000; with both empty it is 500.
    SetPanelSize(showTitle || showMessage ? TALL_HEIGHT : SHORT_HEIGHT);

    // The shorter list of each pair sets the count: 5 colours with 4 names draw from 4, so a drawn
    // index fits both lists.
    const int colourCount = static_cast<int>(std::min(colours.size(), colourNames.size()));
    const int shapeCount = static_cast<int>(std::min(shapeImages.size(), shapeNames.size()));
    const GatePuzzle puzzle = GatePuzzle::Draw(colourCount, shapeCount);
    correctButton = puzzle.correctButton;
    for (int button = 0; button < GatePuzzle::BUTTON_COUNT; ++button) {
        if (engine::UiImage* image = buttons[button].Get()) {
            image->SetSprite(shapeImages[puzzle.faces[button].shape]);
            image->color = colours[puzzle.faces[button].colour];
        }
        buttonConfigured[button] = true;
    }
    if (questionText) questionText->SetText(puzzle.Question(colourNames, shapeNames));
}

void UI_Parental_Gateway::ButtonClicked(int index) {
    if (index == correctButton) {
        BackButtonClicked();
        return;
    }
    if (panelAnim) panelAnim->SetTrigger("Shake");
    AskAgain();
}

void UI_Parental_Gateway::BackButtonClicked() {
    if (panelAnim) panelAnim->SetTrigger("CloseMe");
    StartRoutine(CloseAfterAnimation());
}

void UI_Parental_Gateway::SetPanelSize(float height) {
    engine::RectTransform* rect = panelAnim ? panelAnim->Host().Get<engine::RectTransform>() : nullptr;
    if (rect) rect->sizeDelta.y = height;
}

void UI_Parental_Gateway::AskAgain() {
    ConfigureParentalAdviceScreen(ShownTerm(titleText), ShownTerm(messageText), showBackButton);
}

// A hidden text may still hold an older term, so it is reported as empty; otherwise asking again
// would bring back a title the caller left out.
std::string UI_Parental_Gateway::ShownTerm(const engine::Ref<BasicTextUpdater>& text) {
    return text && text->Host().ActiveSelf() ? text->Term() : "";
}

engine::Routine UI_Parental_Gateway::CloseAfterAnimation() {
    // The older screen had nothing to run once its close animation was under way.
    co_await engine::wait::Seconds{CLOSE_SECONDS};
}

}  // namespace knickets
