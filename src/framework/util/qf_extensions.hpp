#pragma once
// Small helpers over lists, maps and the scene tree that the whole game leans on. Random picks use
// the engine's one generator.
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/scene_manager.hpp"

namespace knickets {

class QFExtensions {
public:
    template <class T>
    static T& RandomItem(std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("Cannot select a random item from an empty list");
        return list[engine::Random::Range(0, static_cast<int>(list.size()))];
    }

    /// Each position takes an element drawn from itself onwards, so every order is equally likely.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count - 1; ++i) std::swap(list[i], list[engine::Random::Range(i, count)]);
    }

    template <class T>
    static T RemoveLast(std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("Cannot remove the last item of an empty list");
        T last = std::move(list.back());
        list.pop_back();
        return last;
    }

    /// Takes the entry out; `value` receives it, or the default when there was none.
    template <class Map, class K>
    static bool Remove(Map& dictionary, const K& key, typename Map::mapped_type& value) {
        auto found = dictionary.find(key);
        if (found == dictionary.end()) {
            value = typename Map::mapped_type{};
            return false;
        }
        value = std::move(found->second);
        dictionary.erase(found);
        return true;
    }

    template <class Map, class K>
    static typename Map::mapped_type GetOrDefault(const Map& dic, const K& key) {
        const auto found = dic.find(key);
        return found == dic.end() ? typename Map::mapped_type{} : found->second;
    }

    template <class Map, class K>
    static typename Map::mapped_type& GetOrInsertNew(Map& dic, const K& key) {
        return dic.try_emplace(key).first->second;
    }

    /// Adds each pair of `from` in order; a key already in `to` is kept, or replaced when asked.
    template <class Map>
    static void AddCollection(Map& to, const Map* from, bool overwriteExisting) {
        if (!from) return;
        for (const auto& [key, value] : *from) {
            if (auto held = to.find(key); held != to.end()) {
                if (!overwriteExisting) continue;
                to.erase(held);
            }
            to.emplace(key, value);
        }
    }

    /// Every component of this kind in every loaded scene, hidden objects included, scene by scene.
    template <class T>
    static void FindObjectsOfTypeAll(std::vector<T*>& results) {
        for (T* found : engine::FindObjectsOfType<T>(true)) results.push_back(found);
    }
    template <class T>
    static std::vector<T*> FindObjectsOfTypeAll() {
        return engine::FindObjectsOfType<T>(true);
    }

    /// Destroys every child, last first.
    static void ClearChildren(engine::Object& transform);

    static float AngleRadians(engine::Vec2 vec);
    static float Angle(engine::Vec2 vec);
};

}  // namespace knickets
