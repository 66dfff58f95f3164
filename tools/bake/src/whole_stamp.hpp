#pragma once
// A stamp for the bake as a whole, so a build where nothing changed costs milliseconds rather than a second
// of reading the icon set: the digest of every content file, the packages' identity and the recipes, and the
// list of everything the last bake wrote.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

class WholeStamp {
public:
    explicit WholeStamp(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Every file under `content` (names and bytes) and the size and time of each package file.
    static uint64_t Digest(const std::filesystem::path& content, const std::vector<std::filesystem::path>& packages);

    /// True when the last complete bake had this digest and all it wrote is still there.
    bool Fresh(uint64_t digest) const;
    void Record(uint64_t digest, const std::vector<std::filesystem::path>& outputs) const;

private:
    std::filesystem::path folder_;
};

}  // namespace bake
