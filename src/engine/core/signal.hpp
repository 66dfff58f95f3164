#pragma once
// Multicast callbacks. Listeners run in the order they were added, from a snapshot taken when the
// signal is raised, so adding or removing during a raise is safe and a raise may nest. A listener
// with an owner is skipped once the owner is gone and can be removed by (owner, method).
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.hpp"

namespace engine {

namespace detail {
using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
template <class M>
MethodKey KeyOf(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey));
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
}
}  // namespace detail

template <class... Args>
class Signal {
public:
    /// A listener that lives as long as the signal, or until removed by the returned id.
    int Add(std::function<void(Args...)> fn) { return Push(nullptr, {}, {}, std::move(fn)); }

    /// A method of an owner; skipped once the owner is gone.
    template <class C, class M>
    requires std::is_member_function_pointer_v<M>
    int Add(C& owner, M method) {
        C* target = &owner;
        return Push(&owner, owner.LifeToken(), detail::KeyOf(method),
                    [target, method](Args... args) { (target->*method)(args...); });
    }

    /// Any callable that belongs to an owner; skipped once the owner is gone.
    template <class C, class F>
    requires(!std::is_member_function_pointer_v<std::remove_cvref_t<F>>) int Add(C& owner, F&& fn) {
        return Push(&owner, owner.LifeToken(), {}, std::function<void(Args...)>(std::forward<F>(fn)));
    }

    /// Removes the most recently added listener with this owner and method.
    template <class C, class M>
    void Remove(C& owner, M method) {
        const auto key = detail::KeyOf(method);
        for (auto it = slots_.rbegin(); it != slots_.rend(); ++it) {
            if ((*it)->owner == &owner && (*it)->method == key) {
                (*it)->removed = true;
                slots_.erase(std::next(it).base());
                return;
            }
        }
    }
    void Remove(int id) {
        std::erase_if(slots_, [&](const auto& s) { return s->id == id && (s->removed = true); });
    }
    /// Removes every listener of this owner.
    void RemoveAll(const void* owner) {
        std::erase_if(slots_, [&](const auto& s) { return s->owner == owner && (s->removed = true); });
    }
    void Clear() {
        for (auto& s : slots_) s->removed = true;
        slots_.clear();
    }

    bool HasListeners() const {
        for (const auto& s : slots_)
            if (s->Live()) return true;
        return false;
    }

    void Raise(Args... args) const {
        const auto snapshot = slots_;
        for (const auto& slot : snapshot)
            if (slot->Live()) slot->fn(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Slot {
        int id = 0;
        const void* owner = nullptr;
        std::shared_ptr<Tracked::Life> life;
        detail::MethodKey method{};
        std::function<void(Args...)> fn;
        bool removed = false;
        bool Live() const { return !removed && (!life || life->alive); }
    };

    int Push(const void* owner, std::shared_ptr<Tracked::Life> life, detail::MethodKey method,
             std::function<void(Args...)> fn) {
        auto slot = std::make_shared<Slot>();
        slot->id = ++lastId_;
        slot->owner = owner;
        slot->life = std::move(life);
        slot->method = method;
        slot->fn = std::move(fn);
        std::erase_if(slots_, [](const auto& s) { return s->life && !s->life->alive; });
        slots_.push_back(std::move(slot));
        return lastId_;
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    int lastId_ = 0;
};

}  // namespace engine
