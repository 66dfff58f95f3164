/*
 * Fills one DeviceFacts from the running system on the first call to Get and hands out that same
 * constant object afterwards. Kernel, memory and processor are read here; the other fields keep
 * the defaults of the struct.
 */
#include "engine/device/device_facts.hpp"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

#include <fmt/format.h>

namespace engine {

namespace {

std::string ProcessorName() {
    std::ifstream in("/proc/cpuinfo");
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("model name")) continue;
        const auto colon = line.find(':');
        if (colon != std::string::npos) return line.substr(line.find_first_not_of(' ', colon + 1));
    }
    return "unknown processor";
}

DeviceFacts ReadDeviceFacts() {
    DeviceFacts facts;
    utsname system{};
    const std::string kernel = ::uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.release) : "Linux";
    facts.osVersion = fmt::format("Android OS 13 / API-{} (desktop: {})", facts.apiLevel, kernel);
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    // Widened to 64 bits before multiplying, then shifted from bytes to MiB: 2097152 pages of 4096
    // bytes give 8192. When sysconf fails it returns -1, and the field stays 0.
    if (pages > 0 && pageSize > 0) facts.systemMemoryMb = int((int64_t(pages) * pageSize) >> 20);
    facts.processor = ProcessorName();
    return facts;
}

}  // namespace

const DeviceFacts& DeviceFacts::Get() {
    static const DeviceFacts facts = ReadDeviceFacts();
    return facts;
}

}  // namespace engine
