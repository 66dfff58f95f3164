#pragma once
// A value that tells its observers when it really changes. Writing an equal value does nothing; a
// different one is stored, then every observer runs, in the order they subscribed, reading the new
// value. A float NaN equals NaN; dates compare by instant, whatever their kind.
#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/date_time.hpp"
#include "engine/core/signal.hpp"
#include "framework/core/enum_names.hpp"
#include "framework/core/errors.hpp"
#include "framework/core/type_name.hpp"
#include "framework/observable/observable_registry.hpp"

namespace knickets {

/// What an observer is: called with nothing, after the change.
using ValueChangedEvent = std::function<void()>;

namespace detail {

template <class T>
bool ObservableEqual(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>)
        return a == b || (std::isnan(a) && std::isnan(b));
    else
        return a == b;
}

template <class T>
std::string ObservableText(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::is_same_v<T, std::string>)
        return value;
    else if constexpr (std::is_same_v<T, engine::DateTime>)
        return value.ToString();
    else if constexpr (NamedEnum<T>)
        return EnumText(value);
    else if constexpr (std::is_enum_v<T>)
        return std::to_string(EnumNumber(value));
    else if constexpr (requires { value.ToString(); })
        return value.ToString();
    else
        return fmt::format("{}", value);
}

}  // namespace detail

template <class T>
class Observable : public ObservableBase {
public:
    Observable() = default;
    explicit Observable(T value) : value_(std::move(value)) {}
    // Observers hold on to this very object; a copy would split them from it.
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    const T& Value() const { return value_; }
    void SetValue(T value) {
        if (detail::ObservableEqual(value_, value)) return;
        value_ = std::move(value);
        onValueChanged_.Raise();
    }
    Observable& operator=(T value) {
        SetValue(std::move(value));
        return *this;
    }
    operator const T&() const { return value_; }

    int AddObserver(ValueChangedEvent observer) { return onValueChanged_.Add(std::move(observer)); }
    /// A method of a component or anything tracked; skipped once its owner is gone.
    template <class C, class M>
    void AddObserver(C& owner, M method) {
        onValueChanged_.Add(owner, method);
    }
    void RemoveObserver(int id) { onValueChanged_.Remove(id); }
    /// Removes the most recent subscription of that method.
    template <class C, class M>
    void RemoveObserver(C& owner, M method) {
        onValueChanged_.Remove(owner, method);
    }

    std::string ToString() const { return detail::ObservableText(value_); }
    std::string TypeName() const override { return ShortTypeName(typeid(*this)); }

    /// The observable named "Class.Property" among the registered classes; throws the registry's errors,
    /// or InvalidCastError when it holds another kind of value.
    static Observable& Find(const std::string* parameter) {
        ObservableBase& found = ObservableRegistry::Lookup(parameter);
        if (auto* typed = dynamic_cast<Observable*>(&found)) return *typed;
        const auto dot = parameter->rfind('.');
        throw InvalidCastError(fmt::format("Property ({}) in ({}) of type ({}) could not be cast to ({})",
                                           parameter->substr(dot + 1), parameter->substr(0, dot), found.TypeName(),
                                           ShortTypeName<Observable>()));
    }
    static Observable& Find(const std::string& parameter) { return Find(&parameter); }

protected:
    /// For stored observables: takes a value without telling anyone.
    void SetSilently(T value) { value_ = std::move(value); }

private:
    T value_{};
    engine::Signal<> onValueChanged_;
};

}  // namespace knickets
