/*
 * Tells whether a bake can be skipped, by comparing a 64-bit digest of its inputs with the one
 * stored earlier. Record keeps the digest in whole.stamp and the output paths in whole.list; Fresh
 * reads both back.
 */
#include "whole_stamp.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "hasher.hpp"
#include "recipes.hpp"

namespace bake {

namespace fs = std::filesystem;

uint64_t WholeStamp::Digest(const fs::path& content, const std::vector<fs::path>& packages) {
    Hasher hasher;
    for (const uint64_t recipe : {FIGURE_RECIPE, ICON_RECIPE, ATLAS_RECIPE, TUNE_RECIPE, EFFECT_RECIPE,
                                  CATALOGUE_RECIPE, TERMS_RECIPE, BANK_RECIPE})
        hasher.Add(recipe);
    // A new baker may have new jobs for the same content, so its own build counts too.
    std::error_code exeError;
    // On Linux this link leads to the running program. Where it cannot be read, the program is
    // left out of the digest and the rest still counts.
    const fs::path self = fs::read_symlink("/proc/self/exe", exeError);
    if (!exeError) {
        hasher.Add(static_cast<uint64_t>(fs::file_size(self, exeError)));
        hasher.Add(static_cast<uint64_t>(fs::last_write_time(self, exeError).time_since_epoch().count()));
    }
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(content, ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory order is unspecified; sorting feeds the same tree to the hasher in the same order
    // each time.
    std::sort(files.begin(), files.end());
    // The path is taken relative to `content`, so moving the whole folder keeps the digest while
    // renaming a file inside it changes it.
    for (const fs::path& file : files) hasher.Add(fs::relative(file, content).string()).AddFile(file);
    // The packages are large and pinned: their size and time stand for their bytes.
    for (const fs::path& package : packages) {
        if (fs::exists(package, ec)) {
            hasher.Add(static_cast<uint64_t>(fs::file_size(package, ec)));
            hasher.Add(static_cast<uint64_t>(fs::last_write_time(package, ec).time_since_epoch().count()));
        }
    }
    return hasher.Value();
}

bool WholeStamp::Fresh(uint64_t digest) const {
    std::ifstream in(folder_ / "whole.stamp");
    std::string stored;
    // A missing or empty stamp counts as stale.
    if (!(in >> stored) || stored != fmt::format("{:016x}", digest)) return false;
    std::ifstream list(folder_ / "whole.list");
    std::error_code ec;
    for (std::string line; std::getline(list, line);)
        if (!fs::exists(line, ec)) return false;
    return true;
}

void WholeStamp::Record(uint64_t digest, const std::vector<fs::path>& outputs) const {
    fs::create_directories(folder_);
    std::ofstream list(folder_ / "whole.list");
    for (const fs::path& output : outputs) list << output.string() << "\n";
    // Must stay the 16-digit form that Fresh compares with; its >> leaves the newline out.
    std::ofstream(folder_ / "whole.stamp") << fmt::format("{:016x}\n", digest);
}

}  // namespace bake
