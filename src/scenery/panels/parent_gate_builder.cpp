// The grown-ups' gate: a calm card with the question, four big answer buttons, each a coloured shape,
// and a way back. The colours are plain ones a parent names at a glance.
#include "scenery/panels/parent_gate_builder.hpp"

#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/gate/parent_gate_panel.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

using engine::Color;
using engine::Object;
using engine::Vec2;

namespace {

constexpr const char* TITLE_TERM = "ParentGate/Title";
constexpr Vec2 CARD_SIZE{760, 520};
constexpr float LINE_WIDTH = 640;  // interface units the gate's lines may take
constexpr float QUESTION_SIZE = 40;
constexpr float ANSWER_SIZE = 132;  // a grown-up's fingertip, and a shape a child sees from afar
constexpr float SHAPE_SHARE = 0.62f;

struct Choice {
    const char* term;
    const char* picture;
};

constexpr Choice SHAPES[] = {{"ParentGate/Shape/Circle", "shape-circle"},
                             {"ParentGate/Shape/Square", "shape-square"},
                             {"ParentGate/Shape/Triangle", "shape-triangle"},
                             {"ParentGate/Shape/Star", "shape-star"}};

struct Paint {
    const char* term;
    const char* hex;
};

constexpr Paint COLOURS[] = {
    {"ParentGate/Color/Red", "#e8414f"}, {"ParentGate/Color/Blue", "#2f7fe0"}, {"ParentGate/Color/Green", "#2fae57"}};

/// A line of words as wide as the card allows, wrapping, whose text the panel sets.
engine::Text& Line(Object& card, const std::string& name, float size) {
    engine::Text& text = kit::Words(card, name, "", size, kit::Ink(), 0);
    text.wrap = true;
    auto& rect = *text.Host().Get<engine::RectTransform>();
    rect.sizeDelta = {LINE_WIDTH, size * 2.6f};
    auto& element = *text.Host().Get<engine::LayoutElement>();
    element.preferredWidth = rect.sizeDelta.x;
    element.preferredHeight = rect.sizeDelta.y;
    return text;
}

}  // namespace

GateChoices TheGateChoices() {
    GateChoices choices;
    for (const Choice& shape : SHAPES) {
        choices.shapeNames.emplace_back(shape.term);
        choices.shapeImages.push_back(kit::InterfaceSprite(shape.picture));
    }
    for (const Paint& colour : COLOURS) {
        choices.colourNames.emplace_back(colour.term);
        choices.colours.push_back(Color::Hex(colour.hex));
    }
    return choices;
}

ParentGatePanel& BuildParentGatePanel(Object& canvas) {
    auto [panel, card] = kit::Popup<ParentGatePanel>(canvas, TITLE_TERM, kit::Tone::Grape, CARD_SIZE);
    panel.HideWithAnimation = true;
    panel.panelAnim = panel.panelAnimator;

    panel.titleLabel = kit::Words(card, "Title", "", kit::LABEL_SIZE, kit::Colours(kit::Tone::Grape).shade, 0);
    panel.messageLabel = Line(card, "Message", kit::LABEL_SIZE * 0.8f);
    panel.questionLabel = Line(card, "Question", QUESTION_SIZE);

    Object& answers = kit::Row(card, kit::GAP);
    for (int i = 0; i < ParentGatePanel::BUTTON_COUNT; ++i) {
        BetterButton& button =
            kit::RoundButton(answers, "Answer" + std::to_string(i), SHAPES[0].picture, kit::Tone::Lemon, ANSWER_SIZE);
        // A pale face, so every colour of shape stands out on it alike.
        if (Object* face = button.Host().Find("Face")) face->Get<engine::UiImage>()->color = kit::Paper();
        Object* icon = button.Host().Find("Icon");
        auto& shape = *icon->Get<engine::UiImage>();
        icon->Get<engine::RectTransform>()->sizeDelta = Vec2{ANSWER_SIZE * SHAPE_SHARE};
        panel.buttons[i] = shape;
        button.OnClickHandler().Add(panel, [&gate = panel, i] { gate.ButtonClicked(i); });
    }
    GateChoices choices = TheGateChoices();
    panel.shapeNames = std::move(choices.shapeNames);
    panel.shapeImages = std::move(choices.shapeImages);
    panel.colourNames = std::move(choices.colourNames);
    panel.colours = std::move(choices.colours);

    Object& footer = kit::Footer(card);
    BetterButton& back = kit::RoundButton(footer, "Back", "back", kit::Tone::Peach);
    back.OnClickHandler().Add(panel, [&gate = panel] { gate.Close(); });
    panel.backButton = back.Host();

    scenery::ApplyPanelFlags(panel);
    return panel;
}

}  // namespace knickets::scenery
