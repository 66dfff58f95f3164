/*
 * Answers permission questions from a table of preset answers and imitates the prompt of a phone
 * with a delayed pause and resume. Request queues both through DeviceServices, and a grant is
 * stored just before the resume, so code that calls Check on resuming sees the result.
 */
#include "engine/device/permissions.hpp"

#include "engine/core/engine.hpp"
#include "engine/device/device_services.hpp"

namespace engine {

namespace {
std::unique_ptr<Permissions>& PermissionService() {
    static std::unique_ptr<Permissions> service;
    return service;
}
}  // namespace

Permissions& Permissions::Service() {
    auto& service = PermissionService();
    if (!service) service = std::make_unique<DesktopPermissions>();
    return *service;
}

void Permissions::SetService(std::unique_ptr<Permissions> service) {
    PermissionService() = std::move(service);
}

bool DesktopPermissions::Check(const std::string& permission) {
    const auto it = answers_.find(permission);
    // A permission without a preset answer counts as granted.
    return it == answers_.end() || it->second == Answer::Granted || granted_.contains(permission);
}

bool DesktopPermissions::HasRequested(const std::string& permission) {
    return requested_.contains(permission);
}

void DesktopPermissions::Request(const std::string& permission) {
    // Noted at once, so HasRequested is true before the prompt has been answered.
    requested_.insert(permission);
    // The prompt covers the game: a pause on the next frame, the player's answer, then the resume.
    DeviceServices::Later(1, [] { Engine::SendAppPause(true); });
    // Requested on frame 10, the pause comes on frame 11 and the answer on frame 13. The service
    // may be replaced in between, so the life token is checked before its members are touched; the
    // resume is sent either way to match the pause.
    DeviceServices::Later(1 + PROMPT_FRAMES, [this, life = LifeToken(), permission] {
        if (life->alive) {
            const auto it = answers_.find(permission);
            if (it != answers_.end() && it->second == Answer::GrantOnAsk) granted_.insert(permission);
        }
        Engine::SendAppPause(false);
    });
}

void DesktopPermissions::Set(const std::string& permission, Answer answer) {
    answers_[permission] = answer;
    // An earlier grant is dropped, so that the new answer decides what Check returns.
    granted_.erase(permission);
}

}  // namespace engine
