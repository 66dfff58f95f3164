#pragma once
// What game code may ask about the device. On the desktop it answers as the phone the game was made
// for: an Android one, recent, with a neutral graphics vendor, and never the engine's editor; where
// a fact is the desktop's own (memory, processor) it says so.
#include <string>

namespace engine {

struct DeviceFacts {
    std::string platform = "Android";
    std::string osVersion;  // "Android OS 13 / API-33 (desktop: Linux ...)"
    int apiLevel = 33;
    std::string appVersion = "1.0.0";
    std::string model = "Knickets Desktop";
    std::string graphicsVendor = "Desktop graphics";
    int graphicsVendorId = 0;
    int graphicsDeviceId = 0;
    int graphicsMemoryMb = 0;
    int systemMemoryMb = 0;
    std::string processor;
    bool isEditor = false;
    std::string installMode =
        "DeveloperBuild";  // "Unknown", "Store", "DeveloperBuild", "Adhoc", "Enterprise", "Editor"
    std::string installerName;
    std::string sandboxType = "NotSandboxed";

    /// Read once from the system.
    static const DeviceFacts& Get();
};

}  // namespace engine
