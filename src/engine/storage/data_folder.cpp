/*
 * Picks the folder for saved files, tests that it can be written and remembers it for the run.
 * Choose only computes a path and touches no disk; Use creates and tests that path and, on
 * success, stores it in the one string that Path and File read.
 */
#include "engine/storage/data_folder.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fmt/format.h>

namespace engine {

namespace fs = std::filesystem;

namespace {
std::string& CurrentDataFolder() {
    static std::string path;
    return path;
}
}  // namespace

std::string DataFolder::Choose(const std::optional<std::string>& option) {
    if (option && !option->empty()) return *option;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over, as the XDG rules ask, and the choice moves on to
    // HOME.
    if (xdg && *xdg == '/') return std::string(xdg) + "/Knickets";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/Knickets";
}

bool DataFolder::Use(const std::string& folder, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = fmt::format("The data folder {} cannot be used: {}", folder, why);
        return false;
    };
    if (folder.empty()) return fail("no folder was given");
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return fail(ec.message());
    if (!fs::is_directory(folder, ec)) return fail("it is not a folder");
    // Writing a file is the only honest test: permissions, read-only mounts and full disks all show here.
    const std::string probe = folder + "/.write-test";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return fail(std::strerror(errno));
    const bool wrote = ::write(fd, "ok", 2) == 2;
    // Saved before close and unlink, which may overwrite errno.
    const int writeErrno = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!wrote) return fail(std::strerror(writeErrno));
    // Made absolute so a later change of working directory cannot move the saves. Normalising
    // "/x/a/../b/" leaves "/x/b/", whose last slash the loop below drops.
    CurrentDataFolder() = fs::absolute(folder).lexically_normal().string();
    while (CurrentDataFolder().size() > 1 && CurrentDataFolder().back() == '/') CurrentDataFolder().pop_back();
    return true;
}

const std::string& DataFolder::Path() {
    return CurrentDataFolder();
}

std::string DataFolder::File(const std::string& name) {
    // Before Use succeeds the bare name comes back, which the system resolves against the working
    // directory.
    return CurrentDataFolder().empty() ? name : CurrentDataFolder() + "/" + name;
}

}  // namespace engine
