#pragma once
// Runtime permissions over the device's prompt. A request that needs the prompt waits until the app
// resumes from it, and is then answered once, granted or denied.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

struct PermissionCallback {
    std::string permission;
    std::function<void()> permittedCallback;
    std::function<void()> deniedCallback;
};

class PermissionManager : public engine::Component {
public:
    static constexpr const char* WRITE_EXTERNAL_STORAGE = "WRITE_EXTERNAL_STORAGE";

    /// Makes the service once, on its own object that outlives every scene.
    static void Init();

    static bool HasPermission(const std::string& permission);
    static bool HasRequestedPermission(const std::string& permission);
    static void RequestPermission(const std::string& permission);
    /// Runs `onSuccess` at once when granted; otherwise asks, and answers at the next resume.
    static void TryRequestPermission(const std::string& permission, std::function<void()> onSuccess,
                                     std::function<void()> onDenied = nullptr);
    static void CheckCallbacks();
    static size_t Waiting() { return callbacks_.size(); }

    void OnAppPause(bool paused) override;

private:
    static inline engine::Ref<PermissionManager> instance_;
    static inline std::vector<PermissionCallback> callbacks_;
};

}  // namespace knickets
