#pragma once
// The question for a grown-up before anything that spends money, plays an advert or leaves the game:
// "tap the red star" among four buttons that show the four mixes of two colours and two shapes. The
// protected action runs once, on the right answer; a wrong one brings a new question.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/panels/panel.hpp"
#include "framework/panels/parental_gate.hpp"

namespace knickets {

class ParentGatePanel : public Panel, public ParentalGate {
public:
    static constexpr int BUTTON_COUNT = 4;
    static constexpr const char* QUESTION_TERM = "ParentGate/ParentMessageQuestion";

    engine::Ref<engine::Text> titleLabel;
    engine::Ref<engine::Text> messageLabel;
    engine::Ref<engine::Text> questionLabel;
    engine::Ref<engine::Animator> panelAnim;
    std::array<engine::Ref<engine::UiImage>, BUTTON_COUNT> buttons;
    /// Terms naming the colours, and the colours in the same order; at least two of each kind.
    std::vector<std::string> colourNames;
    std::vector<engine::Color> colours;
    std::vector<std::string> shapeNames;
    std::vector<engine::SpriteRef> shapeImages;
    engine::Ref<engine::Object> backButton;
    bool showBackButton = true;

    /// Stores the action, asks a new question and shows the gate. Empty terms leave their line out.
    void ConfigureParentalAdviceScreen(const std::string& titleTerm, const std::string& messageTerm,
                                       std::function<void()> onSuccess, bool showBackButton) override;
    /// A new question, then shows the gate.
    void SetupPanel();
    /// The answer buttons, 0 to 3.
    void ButtonClicked(int index);
    /// Leaves without running the action.
    void Close() override;

    int CorrectButton() const { return correctButton; }
    bool HasPendingAction() const { return static_cast<bool>(callback); }

private:
    void ShowTerm(const engine::Ref<engine::Text>& label, const std::string& term);
    void Fill(int button, int shape, int colour);

    std::function<void()> callback;
    int correctButton = 0;
    std::array<bool, BUTTON_COUNT> buttonConfigured{};
    bool answered_ = false;  // the right answer is in and the gate is on its way out
};

}  // namespace knickets
