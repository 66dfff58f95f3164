#pragma once
// The how-to pictures: one animated picture per page, the next on every close, and the game carries
// on after the last.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/animated_picture.hpp"
#include "framework/panels/panel.hpp"

namespace knickets {

class GifPanel : public Panel {
public:
    /// Asset folder of the pictures; a name becomes FOLDER + name + ".gif".
    static constexpr const char* PICTURE_FOLDER = "HowTo/";

    engine::Ref<engine::AnimatedPicturePlayer> gifPlayer;
    std::vector<std::string> knicketMessageTerms;
    int currentMessageID = 0;
    bool canAdvance = true;
    std::string gifToLoad;
    float gifFrameTimeModifier = 1;

    /// An empty list runs `callback` at once and shows nothing.
    void ShowMultipleGifs(const std::vector<std::string>& gifNames, std::function<void()> callback,
                          float frameTimeModifier);
    void ShowSingleGif(const std::string& gifName, std::function<void()> callback);
    void ShowGif(const std::string& gifName);
    void SetGif(const std::string& gifName);
    void OnShow() override;
    /// The next page, or after the last: the callback, the game resumed, the panel closed.
    void Close() override;

private:
    void AddCallback(std::function<void()> callback);
    std::vector<std::function<void()>> callbacks_;
};

}  // namespace knickets
