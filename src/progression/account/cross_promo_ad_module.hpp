#pragma once
// The promotion clip as an advert provider beside the rewarded videos: it is available once a day, when
// the clip is ready, and a clip watched to its end counts as a watched advert.
#include "framework/ads/qf_ad_module.hpp"
#include "progression/account/cross_promo_player.hpp"

namespace knickets {

class CrossPromoAdModule : public QFAdModule, public CrossPromoAdPlayerListener {
public:
    enum class AdResult { Failed = 0, Success = 1, Canceled = 2 };

    ~CrossPromoAdModule() override;

    void Configure() override;
    bool AdAvailable() override;
    void FetchInternal() override;
    void ShowInternal() override;
    void ShowTestSuite() override {}
    std::string Name() const override { return "CrossPromoAdModule"; }

    void OnShow() override {}
    void OnClick() override {}
    void OnShowFailure() override { OnAdFinished(AdResult::Failed); }
    void OnAvailable() override { OnAdAvailable(); }
    void OnUnavailable() override { OnAdNotAvailable(); }
    void OnCompletion(bool userRewarded) override {
        OnAdFinished(userRewarded ? AdResult::Success : AdResult::Canceled);
    }

    void OnAdAvailable();
    void OnAdNotAvailable();
    void OnAdFinished(AdResult result);
};

}  // namespace knickets
