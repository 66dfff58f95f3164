/*
 * Tracks whether the backend can be reached and signals changes. Init creates one object that
 * outlives scene loads and, when the settings give a positive period, polls from it. Each probe's
 * result goes through SetConnected, which raises the signal. The object's pause and destroy hooks
 * keep the clock and the shared pointer up to date.
 */
#include "backend/qf_connect.hpp"

#include "backend/net_settings.hpp"
#include "backend/net_time.hpp"
#include "backend/qf_net.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"

namespace Quillfen::Networking {

namespace {
constexpr const char* PROBE_ENDPOINT = "connect";

struct ConnectState {
    QFConnect* instance = nullptr;
    bool firstValueSet = true;
    bool connected = false;
};
ConnectState& Probe() {
    static ConnectState state;
    return state;
}

// Missing settings give 0, which turns off both the polling and the check on resume.
int ProbePeriod() {
    const QFNetSettings* settings = QFNetSettings::Instance();
    return settings ? settings->connectionTestFrequency : 0;
}
}  // namespace

engine::Signal<bool>& QFConnect::onConnectedStateChanged() {
    static engine::Signal<bool> signal;
    return signal;
}

void QFConnect::Init() {
    if (Probe().instance) return;
    engine::Object& host = engine::SceneManager::Active().CreateRoot("QFConnect");
    engine::SceneManager::KeepAcrossLoads(host);
    QFConnect& probe = host.Add<QFConnect>();
    Probe().instance = &probe;
    if (ProbePeriod() > 0) probe.StartRoutine(probe.Poll(float(ProbePeriod())));
}

QFConnect* QFConnect::Instance() {
    return Probe().instance;
}
bool QFConnect::Connected() {
    return Probe().connected;
}

void QFConnect::SetConnected(bool value) {
    ConnectState& s = Probe();
    // The first result is raised even if it is false, the starting value. Results false, false,
    // true raise the signal twice.
    if (!s.firstValueSet && s.connected == value) return;
    s.firstValueSet = false;
    s.connected = value;
    onConnectedStateChanged().Raise(value);
}

void QFConnect::TriggerConnectionCheck() {
    QFNet::SendSilentPost(ServerType::Default, PROBE_ENDPOINT, {}, QFRequestBody{}, [](const QFNet::Response& r) {
        SetConnected(!r.IsError());
        // Runs for a failed probe too: the flag then says that the check has finished, not that
        // the clock was synced.
        QFNetTime::RefreshComplete();
    });
}

engine::Routine QFConnect::Poll(float frequency) {
    for (;;) {
        // The wait comes first, so the first probe goes out one full period after Init.
        co_await engine::wait::RealSeconds{frequency};
        TriggerConnectionCheck();
    }
}

void QFConnect::OnAppPause(bool paused) {
    // Must come before the check, whose completion sets the refreshed flag that this call clears.
    QFNetTime::OnApplicationPaused(paused);
    if (!paused && ProbePeriod() > 0) TriggerConnectionCheck();
}

void QFConnect::OnDestroy() {
    // Once the pointer is cleared, Init can create a new object.
    if (Probe().instance == this) Probe().instance = nullptr;
}

void QFConnect::Reset() {
    // The object and its polling go on; the next result is raised whatever its value.
    Probe().firstValueSet = true;
    Probe().connected = false;
}

}  // namespace Quillfen::Networking
