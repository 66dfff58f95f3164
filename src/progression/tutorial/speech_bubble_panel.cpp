#include "progression/tutorial/speech_bubble_panel.hpp"

#include "engine/scene/object.hpp"
#include "framework/localization/localization.hpp"
#include "framework/render_view/knicket_renderer_controller.hpp"
#include "progression/tutorial/master_calls.hpp"

namespace knickets {

void SpeechBubblePanel::ShowSingleMessage(const std::string& term, RendererCharacter speaker,
                                          std::function<void()> callback) {
    ShowMultipleMessages({term}, speaker, std::move(callback));
}

void SpeechBubblePanel::ShowMultipleMessages(const std::vector<std::string>& terms, RendererCharacter speaker,
                                             std::function<void()> callback) {
    if (terms.empty()) {
        if (callback) callback();
        return;
    }
    Present();
    if (callback) onCompleteCallback_.push_back(std::move(callback));
    knicketMessageTerms_ = terms;
    currentMessageID_ = 0;
    ShowMessage(terms.front(), speaker);
}

void SpeechBubblePanel::Present() {
    if (closing_ && isBeingPresented) {
        // Asked again from the last bubble's callback while the bubble still hides: show once it is gone.
        closing_ = false;
        hideAction = [life = std::weak_ptr(LifeToken()), this] {
            if (auto alive = life.lock(); alive && alive->alive) Show();
        };
        return;
    }
    closing_ = false;
    Show();
}

void SpeechBubblePanel::ShowMessage(const std::string& term, RendererCharacter speaker) {
    speaker_ = speaker;
    master_calls::PauseGame();
    if (KnicketRendererController* view = KnicketRendererController::Instance()) view->SetCharacter(speaker);
    if (Localize* name = knicketName.Get()) {
        // Chinese screens show no names.
        const bool chinese = Localization::CurrentLanguage() == "Chinese";
        name->SetTerm(chinese ? "" : "CharacterName/" + std::string(NameOf(speaker)));
        name->Host().SetActive(!chinese);
    }
    SetMessageTerm(term);
}

void SpeechBubblePanel::SetMessageTerm(const std::string& messageTerm) {
    if (Localize* text = message.Get()) text->SetTerm(messageTerm);
}

void SpeechBubblePanel::Close() {
    if (!canAdvance || closing_ || !isBeingPresented) return;
    ++currentMessageID_;
    if (currentMessageID_ < static_cast<int>(knicketMessageTerms_.size())) {
        ShowMessage(knicketMessageTerms_[currentMessageID_], speaker_);
        return;
    }
    master_calls::ResumeGame();
    closing_ = true;
    Panel::Close();
    // Taken out first: a callback may start the next bubble, with callbacks of its own.
    auto callbacks = std::move(onCompleteCallback_);
    onCompleteCallback_.clear();
    for (auto& callback : callbacks) callback();
}

void SpeechBubblePanel::OnHide() {
    closing_ = false;
    // Gone for good, not shown again by its last callback: the speaker's view need not be drawn any more.
    if (isBeingPresented) return;
    KnicketRendererController* view = KnicketRendererController::Instance();
    if (view && view->Shown() == speaker_) view->SetCharacter(RendererCharacter::NONE);
}

void SpeechBubblePanel::OnShow() {
    closing_ = false;
    Panel::OnShow();
    master_calls::PauseGame();
}

}  // namespace knickets
