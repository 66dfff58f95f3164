/*
 * Writes the text to `path` plus ".partial" and renames that over `path` only if the stream
 * reports no error.
 */
#include "engine/storage/whole_file.hpp"

#include <filesystem>
#include <fstream>

namespace engine {

bool WriteWholeFile(const std::string& path, std::string_view text) {
    const std::string partial = path + ".partial";
    bool written = false;
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(text.data(), std::streamsize(text.size()));
        // Pushes the buffered bytes out first, so a full disk shows in good().
        out.flush();
        written = out.good();
    }
    std::error_code ec;
    if (written) std::filesystem::rename(partial, path, ec);
    if (!written || ec) {
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

}  // namespace engine
