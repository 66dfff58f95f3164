#pragma once
// Our own advert for another of our apps: a short clip shipped with the game, shown full screen at most
// once a day; a tap on it opens the app's page. The player owns the clip and the once-a-day rule; the
// advert module and the panel listen to it.
#include <functional>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/render/animated_picture.hpp"
#include "engine/ui/raw_image.hpp"
#include "framework/observable/observable_pref.hpp"
#include "framework/singleton/singleton.hpp"

namespace knickets {

class CrossPromoAdPanel;

struct CrossPromoAdData {
    struct VideoResourcePaths {
        std::string path640x360;  // asset paths
        std::string path1280x800;
    };
    struct AdPlatformData {
        VideoResourcePaths videoResourcePaths;
        std::string clickThroughLink;
    };
    AdPlatformData iOS;
    AdPlatformData Android;  // used on every platform
};

class CrossPromoAdPlayerListener {
public:
    virtual ~CrossPromoAdPlayerListener() = default;
    virtual void OnShow() = 0;
    virtual void OnClick() = 0;
    virtual void OnShowFailure() = 0;
    virtual void OnAvailable() = 0;
    virtual void OnUnavailable() = 0;
    virtual void OnCompletion(bool userRewarded) = 0;
};

class CrossPromoPlayer : public Singleton<CrossPromoPlayer> {
public:
    static constexpr const char* lastCrossPromoAdPlayDatePref = "LastCrossPromoAdPlayDate";
    static constexpr int DAYS_BETWEEN_SHOWS = 1;
    static constexpr int FRESH_INSTALL_DAYS_BACK = 10;
    static constexpr int SMALL_SCREEN_WIDTH = 640;  // pixels; wider screens get the large clip

    /// The full-screen picture the clip plays on; the panel's builder hands it over.
    static inline engine::Ref<engine::RawImage> crossPromoAdCamera;
    CrossPromoAdData crossPromoAdData;
    /// Runs once the clip can be prepared: where the game puts the clip among its adverts.
    std::function<void()> onReady;

    static inline bool videoPrepared = false;
    static inline bool videoPaused = false;
    static inline CrossPromoAdPlayerListener* rewardedListener = nullptr;

    static ObservablePrefDateTime& LastCrossPromoAdPlayDate();
    static bool VideoShownToday();
    static bool VideoPrepared();

    void PrepareVideo();
    std::string GetVideoPath() const;
    static bool CheckResolutionGreaterThan(int screenWidth);
    bool CheckResolutionGreaterThan() const;
    void SetVideoURL(const std::string& path, bool play);
    void PlayVideo();
    void OnClickThrough();
    std::string GetClickThroughLink() const { return crossPromoAdData.Android.clickThroughLink; }
    void ResumeFromClickThrough();

    void VideoPreparationComplete();
    void PlayOnPrepared();
    void VideoPlayCompleted();
    void VideoPlayCancelled();
    void ErrorRecieved(const std::string& message);

    void OnAppPause(bool paused) override;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    void SetCameraAlpha(float alpha);
    CrossPromoAdPanel* Panel();
    void StorePlayDate();
    engine::Ref<engine::AnimatedPicturePlayer> player_;
    engine::Ref<CrossPromoAdPanel> panel_;
    bool playWhenPrepared_ = false;
};

}  // namespace knickets
