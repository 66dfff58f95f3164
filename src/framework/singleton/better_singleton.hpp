#pragma once
// A stricter singleton: reading it before it registered warns (until it has once been destroyed),
// a duplicate may take its whole object with it, and it can make itself from a template by path.
#include <string>

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/core/type_name.hpp"

namespace knickets {

template <class T>
class BetterSingleton : public engine::Component {
public:
    static constexpr const char* SingletonLogColour = "red";

    static T* Instance() {
        if (!instance_ && !wasDestroyed_)
            QFLog::Log("Singleton is being called before Registration. Investigate script execution order",
                       SingletonLogColour);
        return instance_.Get();
    }
    static bool InstanceIsNull() { return !instance_; }

    /// Makes the instance from the template at `prefabName` when there is none yet.
    static bool AutoInstantiateBetterSingletonPrefab(const std::string& prefabName) {
        if (instance_ || prefabName.empty() || !engine::Templates::Exists(prefabName)) return false;
        engine::Object* copy = engine::Templates::Instantiate(prefabName, nullptr);
        if (!copy) return false;
        copy->name = prefabName;
        QFLog::Log("AutoInstantiate: " + prefabName, SingletonLogColour);
        return true;
    }

    void Wake() override { Register(); }
    void OnDestroy() override {
        if (instance_.Get() != this) return;
        wasDestroyed_ = true;
        Deinitialize();
        instance_ = nullptr;
    }

protected:
    /// Whether a duplicate removes its whole object rather than only its component.
    virtual bool DestroyGameObject() const { return false; }

    virtual void Register() {
        if (!instance_) {
            instance_ = static_cast<T*>(this);
            Initialize();
        } else if (instance_.Get() != this) {
            QFLog::Log("Duplicate Singleton '" + ShortTypeName<T>() + "' on '" + Host().name + "': removed",
                       SingletonLogColour);
            if (DestroyGameObject())
                engine::Destroy(Host());
            else
                engine::Destroy(*this);
        }
    }
    virtual void Initialize() {}
    virtual void Deinitialize() {}

private:
    static inline engine::Ref<T> instance_;
    static inline bool wasDestroyed_ = false;
};

}  // namespace knickets
