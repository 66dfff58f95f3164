#include "framework/gate/parent_gate_panel.hpp"

#include <stdexcept>

#include "engine/core/random.hpp"
#include "engine/scene/object.hpp"
#include "framework/localization/localization.hpp"
#include "framework/localization/term_format.hpp"

namespace knickets {

namespace {

constexpr int MIN_CHOICES = 2;  // fewer colours or shapes could never make four different buttons

std::string Translated(const std::string& term) {
    return Localization::Get(term).value_or("");
}

/// A draw from [0, count) that differs from `other`.
int DrawOtherThan(int other, int count) {
    int drawn = other;
    while (drawn == other) drawn = engine::Random::Range(0, count);
    return drawn;
}

}  // namespace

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
    const std::string words = term.empty() ? "" : Translated(term);
    text->SetText(words);
    text->Host().SetActive(!words.empty());
}

void ParentGatePanel::SetupPanel() {
    const int colourCount = static_cast<int>(std::min(colours.size(), colourNames.size()));
    const int shapeCount = static_cast<int>(std::min(shapeImages.size(), shapeNames.size()));
    if (colourCount < MIN_CHOICES || shapeCount < MIN_CHOICES)
        throw std::logic_error("the parental gate needs at least two colours and two shapes");
    answered_ = false;
    buttonConfigured.fill(false);

    const int colourA = engine::Random::Range(0, colourCount);
    const int colourB = DrawOtherThan(colourA, colourCount);
    const int shapeC = engine::Random::Range(0, shapeCount);
    const int shapeD = DrawOtherThan(shapeC, shapeCount);

    correctButton = engine::Random::Range(0, BUTTON_COUNT);
    Fill(correctButton, shapeC, colourA);
    for (const auto& [shape, colour] : {std::pair{shapeC, colourB}, {shapeD, colourA}, {shapeD, colourB}}) {
        int button = engine::Random::Range(0, BUTTON_COUNT);
        while (buttonConfigured[button]) button = engine::Random::Range(0, BUTTON_COUNT);
        Fill(button, shape, colour);
    }

    if (auto* question = questionLabel.Get())
        question->SetText(
            FormatTerm(Translated(QUESTION_TERM), {Translated(colourNames[colourA]), Translated(shapeNames[shapeC])}));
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
