/*
 * Demangles a runtime type name and strips its leading namespaces; if demangling fails, the raw
 * name is used.
 */
#include "framework/core/type_name.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace knickets {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, so the buffer goes back through free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop namespaces from the outer name only: "knickets::Observable<int>" -> "Observable<int>".
    const auto open = name.find('<');
    // Searching back from the first '<' leaves template arguments whole.
    const auto cut = name.rfind("::", open == std::string::npos ? std::string::npos : open);
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace knickets
