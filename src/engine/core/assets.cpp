/*
 * Finds and reads files below one root folder. PathOf() joins a relative path to Root(), and the
 * other lookups go through it, so SetRoot() redirects them together. The root is worked out on
 * first use and then kept in a single string shared by the whole process.
 */
#include "engine/core/assets.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {
// A function-local static is built on first call, so it is ready even for code that runs during
// static initialisation.
std::string& RootPath() {
    static std::string root;
    return root;
}
}  // namespace

const std::string& Assets::Root() {
    std::string& root = RootPath();
    // An empty string means not yet chosen, so SetRoot("") makes the next call search again. A
    // variable that is set but empty counts as unset.
    if (root.empty()) {
        if (const char* env = std::getenv("KNICKETS_ASSETS"); env && *env) {
            root = env;
        } else {
            std::error_code ec;
            const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
            // Falls back to the working directory when the link to the executable cannot be read.
            root = (ec ? fs::current_path() : exe.parent_path()).append("assets").string();
        }
    }
    return root;
}

void Assets::SetRoot(std::string root) {
    RootPath() = std::move(root);
}

std::string Assets::PathOf(const std::string& path) {
    return (fs::path(Root()) / path).string();
}

bool Assets::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(PathOf(path), ec);
}

std::optional<std::string> Assets::Text(const std::string& path) {
    std::ifstream in(PathOf(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::optional<std::vector<uint8_t>> Assets::Bytes(const std::string& path) {
    std::ifstream in(PathOf(path), std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Assets::List(const std::string& folder, const std::string& suffix) {
    std::vector<std::string> names;
    std::error_code ec;
    // With `ec` a folder that cannot be opened gives an empty range, hence an empty list, instead
    // of throwing.
    for (const auto& entry : fs::directory_iterator(PathOf(folder), ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.size() >= suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            names.push_back(name);
    }
    // Directory order is unspecified, so sorting gives callers the same order from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
