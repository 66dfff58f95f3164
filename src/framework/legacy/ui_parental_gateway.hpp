#pragma once
// The older screen of the grown-ups' question. It asks as the gate panel does, but holds no action:
// the right answer or the back button only play its close animation.
#include <array>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/gate/gate_puzzle.hpp"
#include "framework/localization/basic_text_updater.hpp"

namespace knickets {

class UI_Parental_Gateway : public engine::Component {
public:
    static constexpr float CLOSE_SECONDS = 0.3f;  // scaled time after the close animation starts
    static constexpr float TALL_HEIGHT = 1000;    // interface units, with a title or a message
    static constexpr float SHORT_HEIGHT = 500;

    std::array<engine::Ref<engine::UiImage>, GatePuzzle::BUTTON_COUNT> buttons;
    std::vector<std::string> colourNames;
    std::vector<engine::Color> colours;
    std::vector<std::string> shapeNames;
    std::vector<engine::SpriteRef> shapeImages;
    engine::Ref<engine::Object> backButton;
    bool showBackButton = true;
    int correctButton = 0;
    std::array<bool, GatePuzzle::BUTTON_COUNT> buttonConfigured{};
    engine::Ref<engine::Animator> panelAnim;
    engine::Ref<BasicTextUpdater> titleText;
    engine::Ref<BasicTextUpdater> messageText;
    engine::Ref<BasicTextUpdater> questionText;

    /// A new question; the title and the message show only when their terms are given.
    void ConfigureParentalAdviceScreen(const std::string& titleTerm, const std::string& messageTerm,
                                       bool showBackButton);
    /// The answer buttons, 0 to 3: the right one closes, a wrong one shakes and asks again.
    void ButtonClicked(int index);
    void BackButtonClicked();
    /// Keeps the width of the animated card and gives it this height.
    void SetPanelSize(float height);

private:
    void AskAgain();
    engine::Routine CloseAfterAnimation();
    static std::string ShownTerm(const engine::Ref<BasicTextUpdater>& text);
};

}  // namespace knickets
