#pragma once
// A component that exists once and is reached as T::Instance(). It registers when its object wakes,
// so Initialize runs before any Start of the scene being loaded. A second one logs and removes its
// own component (its object stays); the registered one runs Deinitialize when it is destroyed.
// Subclasses that override Wake or OnDestroy call these first.
#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "framework/core/type_name.hpp"

namespace knickets {

template <class T>
class Singleton : public engine::Component {
public:
    /// The registered instance, or null; one that has been destroyed reads as null.
    static T* Instance() { return instance_.Get(); }

    void Wake() override { Register(); }
    void OnDestroy() override {
        if (instance_.Get() != this) return;
        Deinitialize();
        instance_ = nullptr;
    }

protected:
    virtual void Register() {
        if (!instance_) {
            instance_ = static_cast<T*>(this);
            Initialize();
        } else if (instance_.Get() != this) {
            engine::Log::Error(fmt::format("Duplicate Singleton '{}' on '{}': its component is removed",
                                           ShortTypeName<T>(), Host().name));
            engine::Destroy(*this);
        }
    }
    virtual void Initialize() {}
    virtual void Deinitialize() {}

    static bool Registered() { return static_cast<bool>(instance_); }

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace knickets
