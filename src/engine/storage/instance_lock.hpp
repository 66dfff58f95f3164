#pragma once
// One running copy of the game per data folder: two would overwrite each other's saves. The lock is a
// file in the folder held with flock, so it goes away by itself when the game ends, however it ends.
#include <memory>
#include <string>

namespace engine {

class InstanceLock {
public:
    static constexpr const char* FILE_NAME = "knickets.lock";

    /// The lock on `folder`, or null and a message for the player when another copy holds it.
    static std::unique_ptr<InstanceLock> Acquire(const std::string& folder, std::string* error = nullptr);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
