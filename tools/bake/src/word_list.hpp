#pragma once
// The words a player name may not hold, made from the pinned word package at bake time so that the
// repository never carries them. Each word comes with the spellings that put digits for letters.
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// Where the package keeps its English list, under the baker's node_modules.
std::filesystem::path WordPackageFile(const std::filesystem::path& packages);
/// Lower case, trimmed, at least three characters, each word followed by its digit spellings; no repeats.
std::vector<std::string> BlockedWords(const std::vector<std::string>& words);
/// The package's list read and widened as above, one word a line; throws when the package is missing.
std::string BlockedWordsText(const std::filesystem::path& packages);

}  // namespace bake
