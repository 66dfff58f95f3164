/*
 * Keeps one process-wide table from class name to an instance getter and named property getters,
 * and resolves dotted names through it. The registration calls may come in any order, since each
 * creates the class's entry if it is missing. Lookup goes from entry to instance to property and
 * throws at the first step that fails. Getters are stored rather than objects, so each lookup asks
 * for the instance afresh.
 */
#include "framework/observable/observable_registry.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "framework/core/errors.hpp"

namespace knickets {

namespace {

struct Entry {
    ObservableRegistry::InstanceGetter instance;
    std::map<std::string, ObservableRegistry::PropertyGetter> properties;
};

std::map<std::string, Entry>& Classes() {
    static std::map<std::string, Entry> classes;
    return classes;
}

}  // namespace

void ObservableRegistry::AddClass(const std::string& className) {
    Classes()[className];
}

void ObservableRegistry::SetInstance(const std::string& className, InstanceGetter instance) {
    Classes()[className].instance = std::move(instance);
}

void ObservableRegistry::SetProperty(const std::string& className, const std::string& property, PropertyGetter read) {
    Classes()[className].properties[property] = std::move(read);
}

void ObservableRegistry::Unregister(const std::string& className) {
    Classes().erase(className);
}

ObservableBase& ObservableRegistry::Lookup(const std::string* parameter) {
    if (!parameter) throw std::invalid_argument("parameter");
    // The split is at the last dot, so a class name may contain dots itself: "A.B.Gems" gives
    // class "A.B" and property "Gems".
    const auto dot = parameter->rfind('.');
    if (dot == std::string::npos) throw std::invalid_argument("Parameter must be of the form (Type.Property)");
    const std::string className = parameter->substr(0, dot);
    const std::string property = parameter->substr(dot + 1);

    const auto found = Classes().find(className);
    if (found == Classes().end()) throw std::invalid_argument(fmt::format("Type ({}) not defined", className));
    const Entry& entry = found->second;
    // An entry made without SetInstance holds an empty std::function, and calling that would throw
    // std::bad_function_call instead of this message.
    if (!entry.instance)
        throw std::invalid_argument(fmt::format("No public static property (Instance) found in ({})", className));
    void* instance = entry.instance();
    if (!instance) throw MissingObjectError(fmt::format("Property (Instance) in ({}) was null", className));

    const auto read = entry.properties.find(property);
    if (read == entry.properties.end())
        throw std::invalid_argument(fmt::format("No property ({}) found in ({})", property, className));
    ObservableBase* value = nullptr;
    // Only the getter runs inside the try. The null check stays outside, or its MissingObjectError
    // could be turned into a cast error too.
    try {
        value = read->second(instance);
    } catch (const std::exception&) {
        throw InvalidCastError(fmt::format("Property (Instance) in ({0}) could not be cast to ({0})", className));
    }
    if (!value) throw MissingObjectError(fmt::format("Property ({}) in ({}) was null", property, className));
    return *value;
}

}  // namespace knickets
