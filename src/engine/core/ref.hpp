#pragma once
// Weak handles. Anything that can die while others still name it (objects, components, managers)
// derives from Tracked; a Ref to it reads as empty once it is gone, and using an empty one throws.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class Tracked {
public:
    struct Life {
        bool alive = true;
    };

    Tracked() : life_(std::make_shared<Life>()) {}
    Tracked(const Tracked&) : life_(std::make_shared<Life>()) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { life_->alive = false; }

    const std::shared_ptr<Life>& LifeToken() const { return life_; }

private:
    std::shared_ptr<Life> life_;
};

class EmptyRefError : public std::logic_error {
public:
    explicit EmptyRefError(const std::string& what) : std::logic_error(what) {}
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), life_(target ? target->LifeToken() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    bool Alive() const { return ptr_ && life_ && life_->alive; }
    explicit operator bool() const { return Alive(); }
    /// The target, or null when it is gone.
    T* Get() const { return Alive() ? ptr_ : nullptr; }
    T& operator*() const { return *Checked(); }
    T* operator->() const { return Checked(); }

    /// Two handles are equal when they name the same living thing, or are both empty.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return !Alive(); }
    bool operator==(const T* other) const { return Get() == other; }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

private:
    T* Checked() const {
        if (!Alive()) throw EmptyRefError(std::string("empty Ref<") + typeid(T).name() + ">");
        return ptr_;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<Tracked::Life> life_;
};

}  // namespace engine
