/*
 * Reads, prints and merges a user's typed key-value data. GetInt looks up one number,
 * ConvertToPlist writes the maps out as XML with Escaped applied to keys and values, and Merge
 * folds one pending change set into another. A map may be none as well as empty, so the readers
 * test it before use, while Merge first creates what it will write to.
 */
#include "backend/shared/user_data_records.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace Quillfen::Networking::UserData {

namespace {
std::string Escaped(const std::string& text) {
    std::string out;
    // One pass over the input, so the "&" of an entity just written is not escaped again: "a<b&c"
    // becomes "a&lt;b&amp;c".
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}
}  // namespace

int32_t QFUserDataCollection::GetInt(const std::string& key, int32_t fallback) const {
    if (const int32_t* v = integers ? integers->Find(key) : nullptr) return *v;
    if (const std::string* text = strings ? strings->Find(key) : nullptr) {
        int32_t parsed = 0;
        auto [ptr, ec] = std::from_chars(text->data(), text->data() + text->size(), parsed);
        // The whole text must be a number that fits: "42" gives 42, while "42px", " 42", "" and
        // "3000000000" give the fallback.
        if (ec == std::errc() && ptr == text->data() + text->size()) return parsed;
    }
    return fallback;
}

std::string QFUserDataCollection::ConvertToPlist() const {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    out +=
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";
    out += "<plist version=\"1.0\">\n\t<dict>\n";
    auto entry = [&](const std::string& key, const char* element, const std::string& value) {
        out += "\t\t<key>" + Escaped(key) + "</key>\n";
        out += std::string("\t\t<") + element + ">" + Escaped(value) + "</" + element + ">\n";
    };
    if (strings)
        for (const auto& [k, v] : *strings) entry(k, "string", v);
    if (floats)
        for (const auto& [k, v] : *floats) {
            // Seven significant digits hide the noise of widening to double, so 0.1f prints as
            // 0.1; sign, point and exponent still fit in 32 characters.
            char text[32];
            std::snprintf(text, sizeof text, "%.7g", double(v));
            entry(k, "real", text);
        }
    if (integers)
        for (const auto& [k, v] : *integers) entry(k, "integer", std::to_string(v));
    out += "\t</dict>\n</plist>\n";
    return out;
}

// Empties what is present but leaves a none as none; Merge can fill the record again afterwards.
void QFRequestUserDataChanges::ClearAll() {
    if (changes) changes->Clear();
    if (deleteKeys) deleteKeys->clear();
    clientVersion = 0;
    fullReplace = false;
}

void QFRequestUserDataChanges::Merge(const QFRequestUserDataChanges& other) {
    // Merging a record with itself would write to the very containers the loops below are walking.
    if (&other == this) return;
    if (!changes) changes.emplace();
    if (!deleteKeys) deleteKeys.emplace();
    if (!changes->integers) changes->integers.emplace();
    if (!changes->floats) changes->floats.emplace();
    if (!changes->strings) changes->strings.emplace();
    // A key set by the later change must leave the delete list, or the record would ask for both.
    auto undelete = [&](const std::string& key) { std::erase(*deleteKeys, key); };
    if (other.changes) {
        // A key held here under another kind keeps that entry too, as the server's copy would.
        if (other.changes->integers)
            for (const auto& [k, v] : *other.changes->integers) changes->integers->Set(k, v), undelete(k);
        if (other.changes->floats)
            for (const auto& [k, v] : *other.changes->floats) changes->floats->Set(k, v), undelete(k);
        if (other.changes->strings)
            for (const auto& [k, v] : *other.changes->strings) changes->strings->Set(k, v), undelete(k);
    }
    // Runs after the values, so a key that the other record both sets and deletes ends up deleted.
    if (other.deleteKeys) {
        for (const auto& key : *other.deleteKeys) {
            changes->integers->Erase(key);
            changes->floats->Erase(key);
            changes->strings->Erase(key);
            // Keeps the list free of repeats when both records delete the same key.
            if (std::find(deleteKeys->begin(), deleteKeys->end(), key) == deleteKeys->end()) deleteKeys->push_back(key);
        }
    }
}

}  // namespace Quillfen::Networking::UserData
