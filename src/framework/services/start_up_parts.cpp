/*
 * Sets up the splash picture, the version label and the detail level as their components start.
 */
#include "framework/services/start_up_parts.hpp"

#include <algorithm>

#include "engine/device/links.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/object.hpp"
#include "framework/settings/constants.hpp"

namespace knickets {

// Runs twice in a normal start, from its own Start and from the start scene's controller; the
// repeat sets the same state again.
void SplashLoadingPanel::UpdateSplashScreen() {
    mainCamera = engine::Camera::Main();
    if (Image16x9) Image16x9->SetActive(false);
    if (Image4x3) Image4x3->SetActive(false);
    if (ImageAndroid) ImageAndroid->SetActive(true);
}

void SplashLoadingPanel::OnSealClicked() {
    engine::Links::Open(Constants::General::SealURL());
}

void VersionUpdater::Wake() {
    if (auto* label = Host().Get<engine::Text>()) label->SetText("v" + Constants::General::CurrentGameVersion());
}

void QualitySelector::Wake() {
    const engine::Vec2 screen = engine::Input::ScreenSize();
    // Strictly larger: 1280 by 720 keeps the level, 1920 by 1080 raises it by one in either
    // orientation.
    if (std::max(screen.x, screen.y) > LARGE_SCREEN) ++level_;
    // Frames are 1/60 s already: the frame rate needs no setting here.
}

}  // namespace knickets
