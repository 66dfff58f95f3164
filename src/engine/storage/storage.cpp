/*
 * Brings storage up and takes it down in a fixed order, holding the instance lock for as long as
 * the preferences file is open.
 */
#include "engine/storage/storage.hpp"

#include <memory>

#include "engine/core/log.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/instance_lock.hpp"
#include "engine/storage/preferences.hpp"

namespace engine {

namespace {
std::unique_ptr<InstanceLock>& HeldInstanceLock() {
    static std::unique_ptr<InstanceLock> lock;
    return lock;
}
}  // namespace

bool Storage::Start(const std::optional<std::string>& dataOption, std::string* error) {
    const std::string folder = DataFolder::Choose(dataOption);
    if (!DataFolder::Use(folder, error)) return false;
    auto lock = InstanceLock::Acquire(DataFolder::Path(), error);
    if (!lock) return false;
    if (!Preferences::Open(DataFolder::Path(), error)) return false;
    // Kept only once everything has opened; on an earlier return the local pointer releases the
    // lock.
    HeldInstanceLock() = std::move(lock);
    Log::Info("Saving in " + DataFolder::Path());
    return true;
}

bool Storage::Finish() {
    const bool saved = Preferences::Flush();
    Preferences::Close();
    // Released last, so another copy cannot load the file before this one has finished writing.
    HeldInstanceLock().reset();
    return saved;
}

}  // namespace engine
