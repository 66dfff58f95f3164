/*
 * Holds one protected action while the player answers a drawn puzzle. Configuring stores the
 * action and SetupPanel draws and shows the question; a tap then either redraws it, keeping the
 * action, or hides the panel and runs it. Closing drops the action.
 */
#include "framework/gate/parent_gate_panel.hpp"

#include <algorithm>

#include "engine/scene/object.hpp"
#include "framework/gate/gate_puzzle.hpp"
#include "framework/localization/localization.hpp"

namespace knickets {

void ParentGatePanel::ConfigureParentalAdviceScreen(const std::string& titleTerm, const std::string& messageTerm,
                                                    std::function<void()> onSuccess, bool showBack) {
    callback = std::move(onSuccess);
    showBackButton = showBack;
    ShowTerm(titleLabel, titleTerm);
    ShowTerm(messageLabel, messageTerm);
    if (auto* back = backButton.Get()) back->SetActive(showBackButton);
    SetupPanel();
}

void ParentGatePanel::ShowTerm(const engine::Ref<engine::Text>& label, const std::string& term) {
    auto* text = label.Get();
    if (!text) return;
    const std::string words = term.empty() ? "" : Localization::Get(term).value_or("");
    // An empty or untranslated term hides the label's whole object.
    text->SetText(words);
    text->Host().SetActive(!words.empty());
}

void ParentGatePanel::SetupPanel() {
    // Only indices valid in both lists may be drawn: five colours with four names give four
    // choices. Below two, Draw throws.
    const int colourCount = static_cast<int>(std::min(colours.size(), colourNames.size()));
    const int shapeCount = static_cast<int>(std::min(shapeImages.size(), shapeNames.size()));
    const GatePuzzle puzzle = GatePuzzle::Draw(colourCount, shapeCount);
    // Reopens the gate for taps after an earlier right answer.
    answered_ = false;
    correctButton = puzzle.correctButton;
    for (int button = 0; button < BUTTON_COUNT; ++button)
        Fill(button, puzzle.faces[button].shape, puzzle.faces[button].colour);
    if (auto* question = questionLabel.Get()) question->SetText(puzzle.Question(colourNames, shapeNames));
    Show();
}

void ParentGatePanel::Fill(int button, int shape, int colour) {
    if (auto* image = buttons[button].Get()) {
        image->SetSprite(shapeImages[shape]);
        image->color = colours[colour];
    }
    buttonConfigured[button] = true;
}

void ParentGatePanel::ButtonClicked(int index) {
    // A second tap while the gate pops away must not run the action again.
    if (answered_ || !isBeingPresented) return;
    if (index != correctButton) {
        SetupPanel();
        return;
    }
    answered_ = true;
    // Taken out before it runs, so an action that configures the gate again does not have its new
    // callback wiped. A moved-from function has no guaranteed state, hence the explicit null.
    auto action = std::move(callback);
    callback = nullptr;
    Hide(true);
    if (action) action();
}

void ParentGatePanel::Close() {
    callback = nullptr;
    Panel::Close();
}

}  // namespace knickets
