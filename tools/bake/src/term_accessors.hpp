#pragma once
// The game reads terms through generated accessors: `ScriptLocalization::<Category>::<Term>()`, one
// nested struct per category path and one function per key, each returning Get(<its key>).
#include <filesystem>
#include <string>
#include <vector>

#include "term_sheet.hpp"

namespace bake {

constexpr size_t MAX_ACCESSOR_LENGTH = 50;

/// The struct of a key's category path ("General/PurchaseUpdater/PleaseWait" gives "General_PurchaseUpdater");
/// empty for a key without a category.
std::string AccessorClassOf(const std::string& key);
/// The function of a key's last part: non-word characters to "_", "_" before a leading digit, cut to 50.
std::string AccessorNameOf(const std::string& key);

struct AccessorSources {
    std::string header;  // framework/localization/script_localization.hpp
    std::string source;  // script_localization.cpp
};
/// Two keys that would give one accessor stop with the place of the second.
AccessorSources GenerateAccessors(const std::vector<TermRow>& terms);
/// Writes both into `folder`, leaving a file untouched when its text is the same (so nothing recompiles).
void WriteAccessors(const AccessorSources& sources, const std::filesystem::path& folder);

}  // namespace bake
