#pragma once
// Rewarded video adverts as a provider's player sees them: load a placement, show it, and hear events.
// A shown advert ends in exactly one Closed (or, when it cannot be shown, one ShowFailed); the app is
// paused while it plays and resumed before Closed. The desktop's player shows a few seconds of the
// game's own pictures with a close button; its screen drives it through this interface.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.hpp"

namespace engine {

enum class AdvertEvent { Loaded, Empty, LoadFailed, Shown, ShowFailed, Ended, Closed, Clicked };
const char* AdvertEventName(AdvertEvent event);

class Adverts {
public:
    using Listener = std::function<void(AdvertEvent, const std::string& placement)>;

    virtual ~Adverts() = default;
    virtual void SetListener(Listener listener) = 0;
    virtual void Load(const std::string& placement) = 0;
    virtual bool Ready(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement) = 0;
    /// Real-time work (load delays, the advert's length); the device services call it every frame.
    virtual void Tick() = 0;

    static Adverts& Service();
    static void SetService(std::unique_ptr<Adverts> service);
    /// The frame's tick, for a service that is already in use (none is made for it).
    static void TickService();
};

class TestAdverts : public Adverts, public Tracked {
public:
    static constexpr float LOAD_SECONDS = 1.f;
    static constexpr float ADVERT_SECONDS = 5.f;

    void SetListener(Listener listener) override { listener_ = std::move(listener); }
    void Load(const std::string& placement) override;
    bool Ready(const std::string& placement) const override { return ready_ && placement == loaded_; }
    void Show(const std::string& placement) override;
    void Tick() override;

    // The advert screen.
    bool Showing() const { return showing_; }
    const std::string& ShowingPlacement() const { return placement_; }
    /// Seconds left until the advert has run to its end.
    float Remaining() const { return showing_ ? std::max(ADVERT_SECONDS - watched_, 0.f) : 0.f; }
    /// The close button: before the end it is an advert cut short.
    void Close();
    void Click();

    /// What the next load answers: Loaded, Empty or LoadFailed (tests).
    void SetNextLoad(AdvertEvent result) { nextLoad_ = result; }

private:
    void Emit(AdvertEvent event, const std::string& placement);

    Listener listener_;
    AdvertEvent nextLoad_ = AdvertEvent::Loaded;
    std::string loaded_;
    bool loading_ = false;
    float loadLeft_ = 0;
    bool ready_ = false;
    bool showing_ = false;
    bool ended_ = false;
    bool closing_ = false;
    std::string placement_;
    float watched_ = 0;
};

}  // namespace engine
