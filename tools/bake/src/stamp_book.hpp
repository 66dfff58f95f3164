#pragma once
// One stamp per job in a folder of stamps: the digest of its inputs when its outputs were last written.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

class StampBook {
public:
    explicit StampBook(std::filesystem::path folder);

    /// True when the job's stamp holds this digest and every output still exists.
    bool Fresh(const std::string& job, uint64_t digest, const std::vector<std::filesystem::path>& outputs) const;
    void Record(const std::string& job, uint64_t digest) const;
    /// Drops a stamp, so that a job that failed half-way is redone next time.
    void Forget(const std::string& job) const;

private:
    std::filesystem::path FileOf(const std::string& job) const;

    std::filesystem::path folder_;
};

}  // namespace bake
