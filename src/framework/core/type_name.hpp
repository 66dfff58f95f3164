#pragma once
// A class's plain name ("PlayerCurrency"), without namespaces, for messages that name a class.
#include <string>
#include <typeinfo>

namespace knickets {

std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace knickets
