/*
 * Queues permission requests and answers them when the app comes back to the front. The queue is
 * static, but the resume reaches it through the component that Init creates, so Init must run for
 * answers to arrive by themselves. Each answer comes from checking the permission again, not from
 * a result of the prompt.
 */
#include "framework/permissions/permission_manager.hpp"

#include "engine/device/permissions.hpp"
#include "engine/scene/scene_manager.hpp"

namespace knickets {

void PermissionManager::Init() {
    // Later calls leave the living service and its waiting requests alone.
    if (instance_) return;
    callbacks_.clear();
    engine::Object& host = engine::SceneManager::Active().CreateRoot("QFPermissionManager");
    instance_ = &host.Add<PermissionManager>();
    engine::SceneManager::KeepAcrossLoads(host);
}

bool PermissionManager::HasPermission(const std::string& permission) {
    return engine::Permissions::Service().Check(permission);
}

bool PermissionManager::HasRequestedPermission(const std::string& permission) {
    return engine::Permissions::Service().HasRequested(permission);
}

void PermissionManager::RequestPermission(const std::string& permission) {
    engine::Permissions::Service().Request(permission);
}

void PermissionManager::TryRequestPermission(const std::string& permission, std::function<void()> onSuccess,
                                             std::function<void()> onDenied) {
    if (HasPermission(permission)) {
        if (onSuccess) onSuccess();
        return;
    }
    // Queued before the prompt is raised, so the entry is in place whenever the resume comes.
    callbacks_.push_back({permission, std::move(onSuccess), std::move(onDenied)});
    RequestPermission(permission);
}

void PermissionManager::CheckCallbacks() {
    // Answers may queue new requests; those wait for the next resume.
    const std::vector<PermissionCallback> waiting = std::move(callbacks_);
    // A moved-from vector has no promised contents, so it is emptied before callbacks can add to
    // it.
    callbacks_.clear();
    for (const PermissionCallback& entry : waiting) {
        // Every waiting entry is settled at this resume, whatever caused it: one still not granted
        // counts as denied and is not kept. Either callback may be empty.
        const auto& callback = HasPermission(entry.permission) ? entry.permittedCallback : entry.deniedCallback;
        if (callback) callback();
    }
}

void PermissionManager::OnAppPause(bool paused) {
    if (!paused) CheckCallbacks();
}

}  // namespace knickets
