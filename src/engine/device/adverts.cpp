/*
 * Plays out an advert's life with timers instead of a real advert, behind a replaceable service.
 * Load starts a countdown that Tick finishes, Show uses up the loaded advert and pauses the app,
 * Tick then counts the watched time up to Ended, and Close lifts the pause. Each outcome reaches
 * the listener through Emit.
 */
#include "engine/device/adverts.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/device/device_services.hpp"

namespace engine {

namespace {
std::unique_ptr<Adverts>& AdvertService() {
    static std::unique_ptr<Adverts> service;
    return service;
}
}  // namespace

const char* AdvertEventName(AdvertEvent event) {
    switch (event) {
        case AdvertEvent::Loaded:
            return "Loaded";
        case AdvertEvent::Empty:
            return "Empty";
        case AdvertEvent::LoadFailed:
            return "LoadFailed";
        case AdvertEvent::Shown:
            return "Shown";
        case AdvertEvent::ShowFailed:
            return "ShowFailed";
        case AdvertEvent::Ended:
            return "Ended";
        case AdvertEvent::Closed:
            return "Closed";
        case AdvertEvent::Clicked:
            return "Clicked";
    }
    return "Unknown";
}

Adverts& Adverts::Service() {
    auto& service = AdvertService();
    if (!service) service = std::make_unique<TestAdverts>();
    return *service;
}

void Adverts::SetService(std::unique_ptr<Adverts> service) {
    AdvertService() = std::move(service);
}

void Adverts::TickService() {
    // Reads the slot directly, so ticking doesn't create the default service; the first call to
    // Service does.
    if (auto& service = AdvertService()) service->Tick();
}

void TestAdverts::Load(const std::string& placement) {
    // Loading a placement that is ready changes nothing and sends no event. Any other call drops
    // what was ready and starts the countdown afresh.
    if (ready_ && placement == loaded_) return;
    loaded_ = placement;
    ready_ = false;
    loading_ = true;
    loadLeft_ = LOAD_SECONDS;
}

void TestAdverts::Show(const std::string& placement) {
    // The life token is captured because the service may be replaced before the delayed call runs;
    // the callback is then dropped.
    auto later = [this, life = LifeToken()](std::function<void()> fn) {
        DeviceServices::Later(1, [life, fn = std::move(fn)] {
            if (life->alive) fn();
        });
    };
    // A refused showing leaves the loaded advert and the current showing as they were.
    if (showing_ || !Ready(placement)) {
        later([this, placement] { Emit(AdvertEvent::ShowFailed, placement); });
        return;
    }
    // One showing per load.
    ready_ = false;
    showing_ = true;
    ended_ = false;
    watched_ = 0;
    placement_ = placement;
    later([this, placement] {
        Engine::SendAppPause(true);
        Emit(AdvertEvent::Shown, placement);
    });
}

void TestAdverts::Tick() {
    // Real time: the game is frozen at time scale 0 while an advert plays.
    if (loading_) {
        loadLeft_ -= Time::UnscaledDelta();
        if (loadLeft_ <= 0) {
            loading_ = false;
            const AdvertEvent result = nextLoad_;
            // A preset result holds for one load. It is reset before Emit, so a listener can
            // preset the next one.
            nextLoad_ = AdvertEvent::Loaded;
            // Set before Emit, so a listener may call Show straight from Loaded.
            ready_ = result == AdvertEvent::Loaded;
            Emit(result, loaded_);
        }
    }
    // Once ended_ is set the count stops, so Ended is sent once per showing, and not at all if
    // Close comes first.
    if (showing_ && !ended_ && !closing_) {
        watched_ += Time::UnscaledDelta();
        if (watched_ >= ADVERT_SECONDS) {
            ended_ = true;
            Emit(AdvertEvent::Ended, placement_);
        }
    }
}

void TestAdverts::Close() {
    if (!showing_ || closing_) return;
    // Blocks a second Close, further clicks and the watch count until the delayed part runs.
    closing_ = true;
    DeviceServices::Later(1, [this, life = LifeToken()] {
        // Comes before the life check, so the app resumes even if the service was destroyed
        // meanwhile.
        Engine::SendAppPause(false);
        if (!life->alive) return;
        // Both flags are cleared before Emit, so a listener that calls Show from Closed isn't
        // refused as still showing.
        showing_ = false;
        closing_ = false;
        Emit(AdvertEvent::Closed, placement_);
    });
}

void TestAdverts::Click() {
    if (showing_ && !closing_) Emit(AdvertEvent::Clicked, placement_);
}

void TestAdverts::Emit(AdvertEvent event, const std::string& placement) {
    if (listener_) listener_(event, placement);
}

}  // namespace engine
