/*
 * Plays one animated picture at a time and uses Close as the page turn. The Show methods set the
 * page list, the index and a callback, and ShowGif either plays the picture at once or leaves its
 * name for OnShow when the panel is not yet active. The game is paused in OnShow and resumed in
 * Close after the last page.
 */
#include "framework/round/gif_panel.hpp"

#include "framework/core/qf_log.hpp"
#include "framework/round/pause_panel.hpp"
#include "framework/services/master_controller.hpp"

namespace knickets {

// An empty std::function throws when called, so none gets into the list and Close can run every
// entry unchecked.
void GifPanel::AddCallback(std::function<void()> callback) {
    if (callback) callbacks_.push_back(std::move(callback));
}

void GifPanel::ShowMultipleGifs(const std::vector<std::string>& gifNames, std::function<void()> callback,
                                float frameTimeModifier) {
    if (gifNames.empty()) {
        if (callback) callback();
        return;
    }
    Show();
    AddCallback(std::move(callback));
    gifFrameTimeModifier = frameTimeModifier;
    knicketMessageTerms = gifNames;
    currentMessageID = 0;
    ShowGif(knicketMessageTerms.front());
}

void GifPanel::ShowSingleGif(const std::string& gifName, std::function<void()> callback) {
    Show();
    knicketMessageTerms = {gifName};
    currentMessageID = 0;
    AddCallback(std::move(callback));
    ShowGif(gifName);
}

void GifPanel::ShowGif(const std::string& gifName) {
    if (Host().ActiveInHierarchy()) {
        gifToLoad.clear();
        SetGif(gifName);
    } else {
        gifToLoad = gifName;
    }
}

void GifPanel::SetGif(const std::string& gifName) {
    QFLog::Log("Loading gif");
    if (!gifPlayer) return;
    gifPlayer->path = std::string(PICTURE_FOLDER) + gifName + ".gif";
    gifPlayer->frameTimeFactor = gifFrameTimeModifier;
    gifPlayer->loop = true;
    gifPlayer->Play();
}

void GifPanel::OnShow() {
    Panel::OnShow();
    if (MasterController* master = MasterController::Instance()) master->PauseGame(0);
    if (!gifToLoad.empty()) {
        const std::string name = gifToLoad;
        gifToLoad.clear();
        SetGif(name);
    }
}

void GifPanel::Close() {
    // With three pages the first two closes move the index to 1 and 2 and show those; the third
    // makes it 3 and ends the run.
    ++currentMessageID;
    if (currentMessageID < static_cast<int>(knicketMessageTerms.size())) {
        ShowGif(knicketMessageTerms[currentMessageID]);
        return;
    }
    // Moved out first, so that a callback that adds another does not change the list being walked.
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& callback : callbacks) callback();
    // Opened from the pause menu, the game stays paused until the menu itself is closed.
    if (!PausePanel::IsOpen())
        if (MasterController* master = MasterController::Instance()) master->ResumeGame(0);
    Panel::Close();
}

}  // namespace knickets
