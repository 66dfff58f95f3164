/*
 * Two advert providers with the same outward behaviour. The first turns the device service's
 * events into the fetch and watch outcomes of QFAdModule, and the second imitates them with timed
 * coroutines. A real advert is judged only when it closes, from the flags that earlier events have
 * set.
 */
#include "framework/ads/kid_safe_video_ad_module.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "framework/singleton/coroutine_helper.hpp"

namespace knickets {

namespace {
constexpr int FAKE_FETCH_MIN_SECONDS = 2;
constexpr int FAKE_FETCH_MAX_SECONDS = 5;  // exclusive
constexpr float FAKE_SHOW_SECONDS = 1.f;
}  // namespace

// Virtual calls made in a constructor reach this class's own versions, so a class derived from
// this one could not change this setup.
KidSafeVideoAdModule::KidSafeVideoAdModule() {
    Configure();
    Fetch(false);
}

KidSafeVideoAdModule::~KidSafeVideoAdModule() {
    // The service may already be gone at exit, so it is not told; the listener sees the flag instead.
    *alive_ = false;
}

void KidSafeVideoAdModule::Configure() {
    // The listener goes in before the load, so no event of that load is missed. It holds its own
    // share of the flag, which therefore outlives the module, and tests it first because
    // Placement() belongs to the module.
    engine::Adverts::Service().SetListener(
        [this, alive = alive_](engine::AdvertEvent event, const std::string& placement) {
            if (*alive && placement == Placement()) OnEvent(event);
        });
    FetchInternal();
}

bool KidSafeVideoAdModule::AdAvailable() {
    return IsCompatiblePlatform() && engine::Adverts::Service().Ready(Placement());
}

void KidSafeVideoAdModule::FetchInternal() {
    // The player's options are fixed for the whole game: a close and a back button, and the advert
    // does not close itself at its end, so a watched advert is one the player closes after the end.
    engine::Adverts::Service().Load(Placement());
}

void KidSafeVideoAdModule::ShowInternal() {
    if (!IsCompatiblePlatform()) return;
    // Cleared before the service is called, so marks left by an earlier advert cannot count
    // towards this one.
    adStart = false;
    adComplete = false;
    engine::Adverts::Service().Show(Placement());
}

void KidSafeVideoAdModule::OnEvent(engine::AdvertEvent event) {
    using engine::AdvertEvent;
    switch (event) {
        case AdvertEvent::Loaded:
            OnFetchSuccess();
            break;
        case AdvertEvent::Empty:
            OnFetchFailed(AD_EMPTY);
            break;
        case AdvertEvent::LoadFailed:
            OnFetchFailed(AD_LOAD_FAILED);
            break;
        case AdvertEvent::Shown:
            adStart = true;
            break;
        case AdvertEvent::ShowFailed:
            OnAdWatchFailure(AD_SHOW_FAILED);
            break;
        case AdvertEvent::Ended:
            adComplete = true;
            break;
        case AdvertEvent::Closed: {
            // Shown, Ended, Closed is a success; Shown, Closed is an abort. The result is kept in
            // a local so the flags are already reset when the outcome is reported.
            const bool watched = adStart && adComplete;
            adStart = false;
            adComplete = false;
            if (watched) {
                OnAdWatchSuccess();
            } else {
                OnAdWatchAborted();
            }
            break;
        }
        case AdvertEvent::Clicked:
            break;
    }
}

EditorAdModule::EditorAdModule() {
    Configure();
    Fetch(false);
}

void EditorAdModule::FetchInternal() {
    CoroutineHelper::Instance().StartRoutine(FakeFetch(this));
}

engine::Routine EditorAdModule::FakeFetch(EditorAdModule* module) {
    // The upper bound is exclusive, so the wait is 2, 3 or 4 seconds.
    co_await engine::wait::Seconds(
        static_cast<float>(engine::Random::Range(FAKE_FETCH_MIN_SECONDS, FAKE_FETCH_MAX_SECONDS)));
    module->adAvailable = true;
    module->OnFetchSuccess();
}

void EditorAdModule::ShowInternal() {
    // The video is used up at once; only a finished fetch makes another available.
    adAvailable = false;
    CoroutineHelper::Instance().StartRoutine(FakeShow(this));
    engine::Log::Info("Showing fake ad");
}

engine::Routine EditorAdModule::FakeShow(EditorAdModule* module) {
    engine::Time::SetScale(0);
    // Waits in real time because the game's clock was just stopped, and a wait on that clock would
    // not end.
    co_await engine::wait::RealSeconds(FAKE_SHOW_SECONDS);
    // Time runs again before the outcome is reported, so whoever hears it is in a moving game.
    engine::Time::SetScale(1);
    if (module->testFail) {
        module->OnAdWatchFailure("Fake Show Ad failure");
    } else {
        module->OnAdWatchSuccess();
    }
}

}  // namespace knickets
