/*
 * Finds the device id in three steps: the copy in memory, then the file in the data folder, then a
 * new random one that is written to that file. The copy in memory is a static string, empty until
 * the first Get, and Get returns a reference to it.
 */
#include "engine/device/device_id.hpp"

#include <algorithm>
#include <fstream>
#include <random>

#include "engine/core/log.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/whole_file.hpp"

namespace engine {

namespace {

constexpr size_t DEVICE_ID_DIGITS = 32;

std::string& KnownId() {
    static std::string id;
    return id;
}

// Text of another length or with uppercase digits fails here, and Get then replaces the stored id
// with a new one.
bool IsDeviceIdText(const std::string& text) {
    return text.size() == DEVICE_ID_DIGITS && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// From the system's entropy, not the game's seeded generator: two players must not share an id.
std::string NewDeviceId() {
    std::random_device entropy;
    std::string id;
    while (id.size() < DEVICE_ID_DIGITS) id += fmt::format("{:08x}", entropy());
    return id.substr(0, DEVICE_ID_DIGITS);
}

}  // namespace

const std::string& DeviceId::Get() {
    auto& id = KnownId();
    if (!id.empty()) return id;
    if (DataFolder::Path().empty()) return id = NewDeviceId();
    const std::string file = DataFolder::File(FILE_NAME);
    std::string stored;
    // getline drops the newline that was written after the id, which the exact length check relies
    // on.
    if (std::ifstream in(file); in) std::getline(in, stored);
    if (IsDeviceIdText(stored)) return id = stored;
    id = NewDeviceId();
    if (!WriteWholeFile(file, id + "\n"))
        Log::Error(fmt::format("Could not keep the device id in {}; it lasts for this run only", file));
    return id;
}

// The file stays, so the next Get reads it again from the data folder set by then. References
// returned earlier by Get see the string emptied.
void DeviceId::Reset() {
    KnownId().clear();
}

}  // namespace engine
