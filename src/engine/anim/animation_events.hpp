#pragma once
// Who hears a clip event. An event names a method; components on the animator's object that registered that
// name for their type receive it, with the event's argument.
//
//   AnimationEvents::Register<BlindBox>("OpenBlindBox", &BlindBox::OpenBlindBox);
//   AnimationEvents::Register<Flipper>("SwitchToFront", &Flipper::SwitchToFront);   // void (int)
#include <functional>
#include <string>

#include "engine/anim/animation_clip.hpp"
#include "engine/scene/object.hpp"

namespace engine {

class AnimationEvents {
public:
    /// Calls `handler` for every component on `target`; returns whether any heard it.
    using Handler = std::function<bool(Object& target, const AnimationEvent& event)>;
    static void Register(std::string method, Handler handler);

    template <class T>
    static void Register(std::string method, void (T::*fn)()) {
        Register(std::move(method), Each<T>([fn](T& c, const AnimationEvent&) { (c.*fn)(); }));
    }
    template <class T>
    static void Register(std::string method, void (T::*fn)(int)) {
        Register(std::move(method), Each<T>([fn](T& c, const AnimationEvent& e) { (c.*fn)(e.intArg); }));
    }
    template <class T>
    static void Register(std::string method, void (T::*fn)(float)) {
        Register(std::move(method), Each<T>([fn](T& c, const AnimationEvent& e) { (c.*fn)(e.floatArg); }));
    }
    template <class T>
    static void Register(std::string method, void (T::*fn)(const std::string&)) {
        Register(std::move(method), Each<T>([fn](T& c, const AnimationEvent& e) { (c.*fn)(e.stringArg); }));
    }
    template <class T>
    static void Register(std::string method, void (T::*fn)(const AnimationEvent&)) {
        Register(std::move(method), Each<T>([fn](T& c, const AnimationEvent& e) { (c.*fn)(e); }));
    }

    /// Every registered handler of the method; false when nobody on `target` heard it.
    static bool Deliver(Object& target, const AnimationEvent& event);

private:
    template <class T, class F>
    static Handler Each(F call) {
        return [call](Object& target, const AnimationEvent& e) {
            const auto all = target.GetAll<T>();
            for (T* c : all) call(*c, e);
            return !all.empty();
        };
    }
};

}  // namespace engine
