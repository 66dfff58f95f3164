#pragma once
// The device's id: random, made once, kept in a file of its own in the data folder, so that wiping
// the preferences does not make the game a new device.
#include <string>

namespace engine {

class DeviceId {
public:
    static constexpr const char* FILE_NAME = "device-id";

    /// 32 lowercase hex digits. Without a data folder the id lasts for this run only.
    static const std::string& Get();
    /// Forgets the id read so far (tests, a new data folder).
    static void Reset();
};

}  // namespace engine
