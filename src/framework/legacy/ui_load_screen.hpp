#pragma once
// The older loading screen: a spinning wheel and a line of words.
#include <string>

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "framework/localization/basic_text_updater.hpp"

namespace knickets {

class UI_Load_Screen : public engine::Component {
public:
    engine::Ref<engine::Object> spinner;  // carries an animator
    engine::Ref<BasicTextUpdater> loadingMessage;

    void StartAnimation();
    void StopAnimation();
    /// An empty key clears the words.
    void SetMessage(const std::string& messageKey);
    void ShowLogo() {}
    void HideLogo() {}

    void OnEnable() override { StartAnimation(); }
};

/// The older speech bubble of the first steps.
class UI_Tutorial_Screen : public engine::Component {
public:
    engine::Ref<BasicTextUpdater> _speechBubbleText;
    engine::Ref<engine::Object> _speechBubble;

    void SetMessageTerm(const std::string& messageTerm);
    void HideSpeech();
};

}  // namespace knickets
