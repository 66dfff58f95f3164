#pragma once
// Shows what an input field holds in a text element: the typed words, or a pale hint while it is
// empty. It also tells the field where each letter ends, so the caret
// stands right after the last one.
#include <string>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/input_field.hpp"

namespace knickets {

class FieldText : public engine::Component {
public:
    engine::Ref<engine::InputField> field;
    engine::Ref<engine::Text> text;
    std::string placeholder;
    engine::Color textColor{0.29f, 0.15f, 0.38f, 1};
    engine::Color placeholderColor{0.29f, 0.15f, 0.38f, 0.45f};

    void Start() override;
    void LateUpdate() override;
};

}  // namespace knickets
