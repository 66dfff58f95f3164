/*
 * Remembers finished jobs as small text files, so that a later run can skip them. A job's digest
 * is compared with its stamp before the work and recorded after it.
 */
#include "stamp_book.hpp"

#include <fmt/format.h>

#include <fstream>

namespace bake {

namespace fs = std::filesystem;

StampBook::StampBook(fs::path folder) : folder_(std::move(folder)) {
    fs::create_directories(folder_);
}

// Separators and colons become underscores, which keeps each stamp directly in the folder. Job
// names must therefore differ in more than those characters.
fs::path StampBook::FileOf(const std::string& job) const {
    std::string name = job;
    for (char& c : name)
        if (c == '/' || c == '\\' || c == ':') c = '_';
    return folder_ / (name + ".stamp");
}

bool StampBook::Fresh(const std::string& job, uint64_t digest, const std::vector<fs::path>& outputs) const {
    std::ifstream in(FileOf(job));
    std::string stored;
    if (!(in >> stored) || stored != fmt::format("{:016x}", digest)) return false;
    std::error_code ec;
    // With the error code, an output that cannot be checked counts as missing instead of throwing.
    for (const fs::path& output : outputs)
        if (!fs::exists(output, ec)) return false;
    return true;
}

void StampBook::Record(const std::string& job, uint64_t digest) const {
    std::ofstream(FileOf(job)) << fmt::format("{:016x}\n", digest);
}

void StampBook::Forget(const std::string& job) const {
    std::error_code ec;
    fs::remove(FileOf(job), ec);
}

}  // namespace bake
