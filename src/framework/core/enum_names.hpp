#pragma once
// Enumerations that know their names. An enum opts in by specialising EnumTable with its named
// values in ascending order; the helpers below then turn values into names and back.
//
//   template <> struct EnumTable<Tone> {
//       static constexpr std::array entries{EnumEntry{Tone::Sky, "Sky"}, EnumEntry{Tone::Peach, "Peach"}};
//   };
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace knickets {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

template <class E>
struct EnumTable;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumTable<E>::entries;
};

template <class E>
constexpr auto EnumNumber(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

/// Whether a table lists its values in strictly ascending order; tables assert it of themselves.
template <class E, size_t N>
constexpr bool Ascending(const std::array<EnumEntry<E>, N>& entries) {
    for (size_t i = 1; i < N; ++i)
        if (EnumNumber(entries[i - 1].value) >= EnumNumber(entries[i].value)) return false;
    return true;
}

/// The value's name; empty for a number that has none.
template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
    for (const auto& e : EnumTable<E>::entries)
        if (e.value == value) return e.name;
    return {};
}

template <NamedEnum E>
constexpr bool IsDefined(E value) {
    return std::ranges::any_of(EnumTable<E>::entries, [&](const auto& e) { return e.value == value; });
}

/// The value with exactly this name (names are case-sensitive).
template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& e : EnumTable<E>::entries)
        if (e.name == name) return e.value;
    return std::nullopt;
}

/// The name, or the number as text for a value that has no name.
template <NamedEnum E>
std::string EnumText(E value) {
    const auto name = NameOf(value);
    return name.empty() ? std::to_string(EnumNumber(value)) : std::string(name);
}

}  // namespace knickets
