#pragma once
// The real provider, over the device's rewarded-video service. It always plays its own numeric
// placement; the game's placement names only label the advert in analytics.
#include <memory>

#include "engine/device/adverts.hpp"
#include "framework/ads/qf_ad_module.hpp"

namespace knickets {

class KidSafeVideoAdModule : public QFAdModule {
public:
    static constexpr int DEFAULT_PLACEMENT = 1001;
    static constexpr const char* AD_EMPTY =
        "Ad Empty - called when the request was successful but the server returned no ad";
    static constexpr const char* AD_LOAD_FAILED = "Ad Failed to Load - called when an ad could not be loaded";
    static constexpr const char* AD_SHOW_FAILED = "Ad Failed To Show - called when an ad fails to show";

    /// Configures the service and asks for the first video.
    KidSafeVideoAdModule();
    ~KidSafeVideoAdModule() override;

    void Configure() override;
    bool AdAvailable() override;
    void FetchInternal() override;
    void ShowInternal() override;
    void ShowTestSuite() override {}
    std::string Name() const override { return "KidSafeVideoAdModule"; }

    /// The service's placement; a build setting.
    static inline int PlacementID = DEFAULT_PLACEMENT;
    bool adStart = false;
    bool adComplete = false;

private:
    std::string Placement() const { return std::to_string(PlacementID); }
    void OnEvent(engine::AdvertEvent event);
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// Tries the flow without any service: a video turns up 2 to 4 seconds after a fetch.
class EditorAdModule : public QFAdModule {
public:
    EditorAdModule();
    void Configure() override {}
    bool AdAvailable() override { return adAvailable; }
    void FetchInternal() override;
    void ShowInternal() override;
    void ShowTestSuite() override {}
    std::string Name() const override { return "EditorAdModule"; }

    bool adAvailable = false;
    bool testFail = false;

private:
    static engine::Routine FakeFetch(EditorAdModule* module);
    static engine::Routine FakeShow(EditorAdModule* module);
};

}  // namespace knickets
