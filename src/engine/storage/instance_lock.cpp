#include "engine/storage/instance_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace engine {

std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::string& folder, std::string* error) {
    const std::string path = folder + "/" + FILE_NAME;
    // Close-on-exec, so a browser or notifier started by the game does not keep the lock alive.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (error) *error = fmt::format("Cannot make the lock file {}: {}", path, std::strerror(errno));
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        ::close(fd);
        if (error) {
            *error = why == EWOULDBLOCK ? fmt::format(
                                              "Knickets is already running with the data folder {}. Close it first, "
                                              "or start this one with --data and another folder.",
                                              folder)
                                        : fmt::format("Cannot lock {}: {}", path, std::strerror(why));
        }
        return nullptr;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0 && ::write(fd, pid.data(), pid.size()) < 0) {
        // Only a note for a person looking at the folder; the lock itself holds.
    }
    return std::unique_ptr<InstanceLock>(new InstanceLock(fd));
}

InstanceLock::~InstanceLock() {
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
}

}  // namespace engine
