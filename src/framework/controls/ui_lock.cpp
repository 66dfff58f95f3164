/*
 * Holds one lock pointer together with its life token, and asks the lock only while the token says
 * it is alive. The token is shared, so it can still be read after the lock itself is gone, and a
 * dead lock counts as none.
 */
#include "framework/controls/ui_lock.hpp"

namespace knickets {

namespace {
struct Provided {
    UiLock* lock = nullptr;
    std::shared_ptr<engine::Tracked::Life> life;
};
Provided& Provider() {
    static Provided provided;
    return provided;
}
}  // namespace

void UiLock::Set(UiLock* lock, std::shared_ptr<engine::Tracked::Life> life) {
    Provider() = {lock, std::move(life)};
}

void UiLock::Withdraw() {
    Provider() = {};
}

UiLock* UiLock::Current() {
    Provided& p = Provider();
    return p.lock && p.life && p.life->alive ? p.lock : nullptr;
}

bool UiLock::IsLocked(const engine::Object& other) {
    const UiLock* lock = Current();
    return lock && lock->IsUILocked(other);
}

void UiLock::Unlock() {
    if (UiLock* lock = Current()) lock->UnlockUI();
}

}  // namespace knickets
