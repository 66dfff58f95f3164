#pragma once
// Observables by name, for scene data that binds a label or a toggle without code: "PlayerCurrency.Gems"
// is the `Gems` property of the registered `PlayerCurrency` instance. A class offers its observables by
// registering itself, its instance and its properties (from its Install, never from a global).
#include <functional>
#include <map>
#include <string>
#include <typeinfo>

#include "engine/core/ref.hpp"

namespace knickets {

/// What every observable is underneath, so that one registry can hold any kind. Tracked, so that a
/// label bound to it can tell when its owner has taken it away.
class ObservableBase : public engine::Tracked {
public:
    ~ObservableBase() override = default;
    /// The observable's class, as messages name it.
    virtual std::string TypeName() const = 0;
};

class ObservableRegistry {
public:
    /// Null when there is no instance right now.
    using InstanceGetter = std::function<void*()>;
    /// May throw when the property cannot be read from that instance; null when it holds nothing.
    using PropertyGetter = std::function<ObservableBase*(void* instance)>;

    template <class C>
    class ClassEntry {
    public:
        explicit ClassEntry(const std::string& name) : name_(name) {}
        /// The class's `Instance`; a class registered without one cannot be looked into.
        ClassEntry& Instance(std::function<C*()> instance) {
            ObservableRegistry::SetInstance(name_, [instance] { return static_cast<void*>(instance()); });
            return *this;
        }
        /// A member observable (a plain one or a stored one).
        template <class O>
        ClassEntry& Property(const std::string& property, O C::*member) {
            ObservableRegistry::SetProperty(name_, property, [member](void* instance) -> ObservableBase* {
                return &(static_cast<C*>(instance)->*member);
            });
            return *this;
        }
        /// A property computed by a function of the instance.
        ClassEntry& Property(const std::string& property, std::function<ObservableBase*(C&)> read) {
            ObservableRegistry::SetProperty(name_, property, [read](void* instance) -> ObservableBase* {
                return read(*static_cast<C*>(instance));
            });
            return *this;
        }

    private:
        std::string name_;
    };

    /// Registers (or extends) a class under its name.
    template <class C>
    static ClassEntry<C> Register(const std::string& className) {
        AddClass(className);
        return ClassEntry<C>(className);
    }
    static void Unregister(const std::string& className);

    /// The observable named by "Class.Property", or the fixed errors when any step fails:
    /// std::invalid_argument, MissingObjectError or InvalidCastError.
    static ObservableBase& Lookup(const std::string* parameter);

private:
    static void AddClass(const std::string& className);
    static void SetInstance(const std::string& className, InstanceGetter instance);
    static void SetProperty(const std::string& className, const std::string& property, PropertyGetter read);
};

}  // namespace knickets
