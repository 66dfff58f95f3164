#pragma once
// The values of a named enumeration (see enum_names.hpp) as a list, in ascending order of number.
#include <array>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/enum_names.hpp"

namespace knickets {

template <NamedEnum T>
class Enum {
public:
    /// Compares and hashes values by their number.
    struct EnumComparer {
        bool Equals(T a, T b) const { return EnumNumber(a) == EnumNumber(b); }
        size_t GetHashCode(T v) const { return std::hash<long long>{}(static_cast<long long>(EnumNumber(v))); }
        int Compare(T a, T b) const {
            return EnumNumber(a) < EnumNumber(b) ? -1 : (EnumNumber(a) > EnumNumber(b) ? 1 : 0);
        }
        size_t operator()(T v) const { return GetHashCode(v); }
        bool operator()(T a, T b) const { return Equals(a, b); }
    };

    static const std::vector<T>& Values() {
        static const std::vector<T> values = [] {
            std::vector<T> all;
            for (const auto& e : EnumTable<T>::entries) all.push_back(e.value);
            return all;
        }();
        return values;
    }
    /// A fresh list on every call.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& e : EnumTable<T>::entries) names.emplace_back(e.name);
        return names;
    }
    static int Count() { return static_cast<int>(EnumTable<T>::entries.size()); }
    static const EnumComparer& Comparer() {
        static const EnumComparer comparer;
        return comparer;
    }
    /// The value's position in Values(); std::out_of_range for a number without a name.
    static int IndexOf(T value) {
        static const auto lookup = [] {
            std::unordered_map<T, int, EnumComparer, EnumComparer> map(Count());
            for (int i = 0; i < Count(); ++i) map.emplace(Values()[i], i);
            return map;
        }();
        const auto found = lookup.find(value);
        if (found == lookup.end()) throw std::out_of_range("The given key was not present: " + EnumText(value));
        return found->second;
    }
};

}  // namespace knickets
