#pragma once
// Small files the game rewrites whole (schedules, receipts, ids): written beside and renamed over,
// so a crash or a full disk leaves the old file, never half of the new one.
#include <string>
#include <string_view>

namespace engine {

/// False, and the old file untouched, when the new one could not be written.
bool WriteWholeFile(const std::string& path, std::string_view text);

}  // namespace engine
