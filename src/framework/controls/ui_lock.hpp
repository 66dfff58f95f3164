#pragma once
// The interface lock: while it is on, only a few chosen controls answer touches (the tutorial points
// at one button and freezes the rest). Whoever runs the game provides it; with none, nothing is locked.
#include <memory>

#include "engine/core/ref.hpp"
#include "engine/scene/object.hpp"

namespace knickets {

class UiLock {
public:
    virtual ~UiLock() = default;
    /// True while the interface is locked and `other` is not one of the exceptions.
    virtual bool IsUILocked(const engine::Object& other) const = 0;
    virtual void UnlockUI() = 0;

    /// Makes `lock` the one that controls ask, for as long as it lives.
    template <class T>
    static void Provide(T& lock) {
        Set(&lock, lock.LifeToken());
    }
    static void Withdraw();

    static bool IsLocked(const engine::Object& other);
    static void Unlock();

private:
    static void Set(UiLock* lock, std::shared_ptr<engine::Tracked::Life> life);
    static UiLock* Current();
};

}  // namespace knickets
