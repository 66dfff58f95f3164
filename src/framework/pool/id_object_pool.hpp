/*
 * Lends out objects by id and keeps returned ones idle for reuse. GetObject looks for an idle
 * object first and makes a new one only while the total is under its cap; DeactivateObject moves
 * it back to the idle list. Two lists hold the objects, and a counter per id tracks the active
 * ones. T is copied freely and compared with ==, so a pointer or light handle suits it.
 */
#pragma once
// A pool of any objects by numeric id, driven by the owner's callbacks, with a cap on all objects
// and one on the active objects of each id. It shares its name with the static pool of scene
// templates, hence its own namespace.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.hpp"

namespace knickets::generic {

template <class T>
class ObjectPool {
public:
    struct Object {
        T obj;
        uint32_t id;
    };

    ObjectPool(std::function<T(uint32_t)> creationFunc, std::function<void(T)> destructionFunc,
               std::function<void(T)> objectDeactivator, std::function<void(T)> objectActivator,
               std::function<bool(uint32_t)> idChecker, int maxPoolSize, int maxPoolCountPerType, bool preload = false,
               const std::vector<uint32_t>* ids = nullptr)
        : MaxPoolSize(maxPoolSize),
          MaxPoolCountPerType(maxPoolCountPerType),
          objectCreator_(std::move(creationFunc)),
          objectDestroyer_(std::move(destructionFunc)),
          objectDeactivator_(std::move(objectDeactivator)),
          objectActivator_(std::move(objectActivator)),
          idChecker_(std::move(idChecker)) {
        if (preload) Preload(ids);
        // Set after preloading, so only later creations log the warning about a growing pool.
        initialised_ = true;
    }

    /// An object of this id, idle or new; none when the id or the whole pool is at its cap.
    std::optional<T> GetObject(uint32_t object_id) {
        if (object_id < pooledPerObject_.size()) {
            // Tested before the idle search, so an idle object does not help an id at its cap.
            // With a cap of 3, the third request gives 2 + 1 = 3 and passes; a fourth gives 4 and
            // is refused.
            if (pooledPerObject_[object_id] + 1 > MaxPoolCountPerType) return std::nullopt;
        } else {
            // The counters are indexed by id, so a first request for id 7 makes eight of them.
            // Small, dense ids keep this cheap.
            pooledPerObject_.resize(object_id + 1, 0);
        }
        const auto idle = std::ranges::find_if(inactiveObjects_, [&](const Object& o) { return o.id == object_id; });
        if (idle != inactiveObjects_.end()) {
            // Copied out because the erase below invalidates `idle`.
            Object entry = *idle;
            activeObjects_.push_back(entry);
            inactiveObjects_.erase(idle);
            objectActivator_(entry.obj);
            ++pooledPerObject_[object_id];
            return entry.obj;
        }
        // Idle objects of other ids count too, and none is dropped to make room: with a
        // MaxPoolSize of 5 and five idle objects of id 1, a request for id 2 gets nothing.
        if (NumPooled() >= MaxPoolSize) return std::nullopt;
        T made = objectCreator_(object_id);
        ++pooledPerObject_[object_id];
        activeObjects_.push_back({made, object_id});
        objectActivator_(made);
        if (initialised_) engine::Log::Warning("Creating new object in pool. Total: " + std::to_string(NumPooled()));
        return made;
    }

    void DeactivateObject(const T& obj) {
        const auto it = std::ranges::find_if(activeObjects_, [&](const Object& o) { return o.obj == obj; });
        if (it == activeObjects_.end()) {
            engine::Log::Error("Deactivating an object that is not active in this pool");
            return;
        }
        const Object entry = *it;
        // The callback must not take from or return to this pool, because `it` is used again right
        // after it.
        objectDeactivator_(entry.obj);
        activeObjects_.erase(it);
        inactiveObjects_.push_back(entry);
        --pooledPerObject_[entry.id];
    }

    void DeactiveAll() {
        while (!activeObjects_.empty()) DeactivateObject(activeObjects_.front().obj);
    }

    // The only place that runs the destroyer, so the owner must call it before letting the pool
    // go. Active objects are destroyed without being deactivated first.
    void ClearPool() {
        for (const Object& o : activeObjects_) objectDestroyer_(o.obj);
        for (const Object& o : inactiveObjects_) objectDestroyer_(o.obj);
        activeObjects_.clear();
        inactiveObjects_.clear();
        std::ranges::fill(pooledPerObject_, 0);
    }

    /// Takes in an object made elsewhere, idle; the counts do not change.
    void AddObjectToPool(const T& obj, uint32_t id) {
        // No cap is checked here, so the total can pass MaxPoolSize; GetObject then makes nothing
        // new but still hands out idle objects.
        objectDeactivator_(obj);
        inactiveObjects_.push_back({obj, id});
    }

    /// Forgets the object without calling anything; the counts stay as they were.
    void RemoveObjectFromPool(const T& obj) {
        // The idle list is searched only when no active entry matches; an unknown object changes
        // nothing.
        const auto holds = [&](const Object& o) { return o.obj == obj; };
        if (std::ranges::any_of(activeObjects_, holds))
            std::erase_if(activeObjects_, holds);
        else
            std::erase_if(inactiveObjects_, holds);
    }

    int NumPooled() const { return static_cast<int>(activeObjects_.size() + inactiveObjects_.size()); }
    std::vector<T> ActiveObjects() const { return Objects(activeObjects_); }
    std::vector<T> InactiveObjects() const { return Objects(inactiveObjects_); }

    int MaxPoolSize;
    int MaxPoolCountPerType;

private:
    void Preload(const std::vector<uint32_t>* ids) {
        if (ids) {
            // Two ids at 3 each need 6 places; with a MaxPoolSize of 5 this warns, and the second
            // id gets only two objects.
            if (MaxPoolSize < MaxPoolCountPerType * static_cast<int>(ids->size()))
                engine::Log::Warning(
                    "Max pool size not big enough to fill every requested id. Pool will not load all items.");
            if (MaxPoolCountPerType < 1)
                engine::Log::Warning("Maximum instances per object is 0. No objects will be preloaded.");
            for (uint32_t id : *ids)
                for (int i = 0; i < MaxPoolCountPerType; ++i) GetObject(id);
        } else {
            // Ids count up from 0 to the first one the checker refuses, so a gap hides all later
            // ids, and the checker must refuse at some point. Without a checker nothing is
            // preloaded.
            for (uint32_t id = 0; idChecker_ && idChecker_(id); ++id)
                for (int i = 0; i < MaxPoolCountPerType; ++i) GetObject(id);
        }
        // Done only after all are made: an object returned earlier would be reused by the next
        // GetObject instead of a new one being created.
        DeactiveAll();
    }

    static std::vector<T> Objects(const std::vector<Object>& list) {
        std::vector<T> all;
        for (const Object& o : list) all.push_back(o.obj);
        return all;
    }

    std::vector<Object> activeObjects_;
    std::vector<Object> inactiveObjects_;
    std::function<T(uint32_t)> objectCreator_;
    std::function<void(T)> objectDestroyer_;
    std::function<void(T)> objectDeactivator_;
    std::function<void(T)> objectActivator_;
    std::function<bool(uint32_t)> idChecker_;
    // Active objects per id; idle ones are not counted, so after preloading every counter is back
    // at 0.
    std::vector<int> pooledPerObject_;
    bool initialised_ = false;
};

}  // namespace knickets::generic
