/*
 * Turns term keys into the names of C++ structs and static functions, and prints the header and
 * source that hold them. GenerateAccessors groups the rows by struct and function name, stops on a
 * clash, then builds both texts in one pass, so each declaration gets its definition. Its maps
 * keep pointers into the caller's rows rather than copies, so those rows must stay put until it
 * returns. WriteAccessors then puts the two texts on disk.
 */
#include "term_accessors.hpp"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <set>

#include "bake_error.hpp"
#include "bake_jobs.hpp"

namespace bake {

namespace {
// Spelt out as ASCII ranges, so the answer does not depend on the locale and no byte of a
// multi-byte character counts as a word byte.
bool IsWordByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Every character that is not a letter, digit or "_" becomes one "_" (a character of several UTF-8 bytes too).
std::string WordOf(const std::string& text) {
    std::string word;
    for (char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are dropped, so only the lead byte
        // leaves a "_": "é" (C3 A9) gives one "_", not two.
        if (IsWordByte(c))
            word += c;
        else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            word += '_';
    }
    return word;
}

// A term named like a C++ keyword would not compile; it gets a "_" after it.
std::string Compilable(std::string name) {
    // "Get" is no keyword; it is listed because HEADER_TOP already declares functions of that
    // name, so a term called Get becomes Get_.
    static const std::set<std::string> keywords = {
        "alignas",   "alignof", "and",     "asm",      "auto",     "bool",    "break",     "case",
        "catch",     "char",    "class",   "const",    "continue", "default", "delete",    "do",
        "double",    "else",    "enum",    "explicit", "export",   "extern",  "false",     "float",
        "for",       "friend",  "goto",    "if",       "inline",   "int",     "long",      "mutable",
        "namespace", "new",     "not",     "operator", "or",       "private", "protected", "public",
        "register",  "return",  "short",   "signed",   "sizeof",   "static",  "struct",    "switch",
        "template",  "this",    "throw",   "true",     "try",      "typedef", "typename",  "union",
        "unsigned",  "using",   "virtual", "void",     "volatile", "while",   "xor",       "Get"};
    if (keywords.count(name)) name += '_';
    return name;
}

std::string Literal(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // Without the backslash a quote in the key would end the generated literal early: a"b is
        // written as "a\"b".
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Ends with the struct still open: GenerateAccessors appends the members and closes both struct
// and namespace.
constexpr const char* HEADER_TOP = R"(#pragma once
// Made by the baker from the term sheets and the figure catalogue; edit those, not this.
#include <optional>
#include <string>

#include "framework/localization/localization.hpp"

namespace knickets {

/// Every term of the game by name; each returns its text in the current language, or none.
struct ScriptLocalization {
    static std::optional<std::string> Get(const std::string& term) { return Localization::Get(term); }
    static std::optional<std::string> Get(const std::string& term, bool fixForRTL) {
        return Localization::Get(term, fixForRTL);
    }
    static std::optional<std::string> Get(const std::string& term, bool fixForRTL, int maxLineLengthForRTL) {
        return Localization::Get(term, fixForRTL, maxLineLengthForRTL);
    }
    static std::optional<std::string> Get(const std::string& term, bool fixForRTL, int maxLineLengthForRTL,
                                          bool ignoreNumbers) {
        return Localization::Get(term, fixForRTL, maxLineLengthForRTL, ignoreNumbers);
    }
)";
}  // namespace

std::string AccessorClassOf(const std::string& key) {
    // The last slash parts the category path from the name. Earlier slashes become "_", so "A/B/x"
    // and "A_B/y" share the struct A_B, and only equal function names in it clash.
    const size_t slash = key.rfind('/');
    if (slash == std::string::npos) return "";
    std::string name = WordOf(key.substr(0, slash));
    if (name[0] >= '0' && name[0] <= '9') name.insert(0, "_");  // or it would not be a name in C++
    return Compilable(name);
}

std::string AccessorNameOf(const std::string& key) {
    const size_t slash = key.rfind('/');
    std::string name = WordOf(slash == std::string::npos ? key : key.substr(slash + 1));
    if (!name.empty() && name[0] >= '0' && name[0] <= '9') name.insert(0, "_");
    // The cut comes after the "_" for a leading digit, so that "_" counts towards the limit.
    // WordOf has left one byte per character, so the cut cannot split one. Compilable may add a
    // "_" afterwards, but only to names far shorter than the limit.
    if (name.size() > MAX_ACCESSOR_LENGTH) name.resize(MAX_ACCESSOR_LENGTH);
    return Compilable(name);
}

AccessorSources GenerateAccessors(const std::vector<TermRow>& terms) {
    // struct -> function -> the term it reads; std::map keeps the output stable whatever the sheet order.
    std::map<std::string, std::map<std::string, const TermRow*>> classes;
    for (const TermRow& term : terms) {
        // emplace leaves an existing entry alone, so on a clash `at` is the earlier row and the
        // message can name both places. "Shop/Buy!" and "Shop/Buy?" clash this way, as both give
        // Shop::Buy_.
        const auto [at, fresh] = classes[AccessorClassOf(term.key)].emplace(AccessorNameOf(term.key), &term);
        if (!fresh)
            Fail(term.file, term.line,
                 fmt::format("'{}' gives the same accessor as '{}' ({}:{})", term.key, at->second->key,
                             at->second->file, at->second->line));
    }
    // A key without a category and a category of the same name would be one name in C++.
    if (const auto top = classes.find(""); top != classes.end())
        for (const auto& [name, term] : top->second)
            if (classes.count(name))
                Fail(term->file, term->line, fmt::format("'{}' is named like the category '{}'", term->key, name));

    AccessorSources out;
    out.header = HEADER_TOP;
    out.source =
        "// Made by the baker from the term sheets and the figure catalogue; edit those, not this.\n"
        "#include \"framework/localization/script_localization.hpp\"\n\nnamespace knickets {\n\n";
    // The empty class name sorts first, so terms without a category follow the Get functions
    // directly, ahead of the nested structs.
    for (const auto& [className, members] : classes) {
        const std::string indent = className.empty() ? "    " : "        ";
        if (!className.empty()) out.header += fmt::format("\n    struct {} {{\n", className);
        const std::string owner = className.empty() ? "ScriptLocalization" : "ScriptLocalization::" + className;
        for (const auto& [name, term] : members) {
            out.header += fmt::format("{}static std::optional<std::string> {}();\n", indent, name);
            // The literal is the full key, not the accessor's name, so replaced characters and the
            // cut to length do not affect the lookup.
            out.source += fmt::format("std::optional<std::string> {}::{}() {{ return Localization::Get({}); }}\n",
                                      owner, name, Literal(term->key));
        }
        if (!className.empty()) out.header += "    };\n";
    }
    // Closes the struct and the namespace that HEADER_TOP opened.
    out.header += "};\n\n}  // namespace knickets\n";
    out.source += "\n}  // namespace knickets\n";
    return out;
}

void WriteAccessors(const AccessorSources& sources, const std::filesystem::path& folder) {
    const auto write = [&](const std::string& name, const std::string& text) {
        const std::filesystem::path file = folder / name;
        // Read in binary, so the comparison is byte for byte. A file that does not exist yet fails
        // to open and is written below.
        std::ifstream in(file, std::ios::binary);
        if (in && std::string(std::istreambuf_iterator<char>(in), {}) == text) return;
        WriteText(file, text);
    };
    // The generated source includes the header by this name under framework/localization, so the
    // name here and that include line must change together.
    write("script_localization.hpp", sources.header);
    write("script_localization.cpp", sources.source);
}

}  // namespace bake
