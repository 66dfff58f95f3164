#pragma once
// Small companions of the start: the splash picture, the version label and the choice of detail.
#include "engine/render/camera.hpp"
#include "engine/scene/component.hpp"
#include "engine/text/text.hpp"

namespace knickets {

/// The picture behind the start: one per screen shape, of which the phone's own one shows.
class SplashLoadingPanel : public engine::Component {
public:
    engine::Ref<engine::Object> Image16x9;
    engine::Ref<engine::Object> Image4x3;
    engine::Ref<engine::Object> ImageAndroid;

    void UpdateSplashScreen();
    /// Opens the page of the children's-privacy seal.
    void OnSealClicked();
    void Start() override { UpdateSplashScreen(); }

private:
    engine::Ref<engine::Camera> mainCamera;
};

/// A label that reads "v" and the game's version.
class VersionUpdater : public engine::Component {
public:
    void Wake() override;
};

/// One step more detail on screens larger than 1280 pixels across.
class QualitySelector : public engine::Component {
public:
    static constexpr int LARGE_SCREEN = 1280;  // pixels along the longer side
    /// The level of detail asked for. The renderer reads none: every level draws at full detail.
    static int QualityLevel() { return level_; }
    static void SetQualityLevel(int level) { level_ = level; }
    void Wake() override;

private:
    static inline int level_ = 0;
};

}  // namespace knickets
