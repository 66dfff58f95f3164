#pragma once
// A singleton whose whole object tree, from its top-most ancestor, survives scene loads. A duplicate
// in a later scene only loses its component; its tree is not kept.
#include "engine/scene/scene_manager.hpp"
#include "framework/singleton/singleton.hpp"

namespace knickets {

template <class T>
class PersistentSingleton : public Singleton<T> {
protected:
    void Register() override {
        if (!Singleton<T>::Registered()) engine::SceneManager::KeepAcrossLoads(this->Host().Root());
        Singleton<T>::Register();
    }
};

}  // namespace knickets
