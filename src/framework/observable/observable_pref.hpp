/*
 * Ties an Observable to a stored preference in both directions. A changed value runs the save
 * observer, which writes the key and flushes; a key change reported by QFPlayerPrefs runs
 * LoadPref, which takes the stored value silently. The typed classes supply just the load and save
 * calls for their kind of value. ObservablePrefDictionary creates such observables by key and owns
 * them.
 */
#pragma once
// Observables bound to one preference key: loaded from the store when set up (no event, no write),
// then written and flushed on every real change, before any other observer hears of it.
#include <map>
#include <memory>
#include <string>

#include "framework/observable/observable.hpp"
#include "framework/prefs/qf_player_prefs.hpp"

namespace knickets {

// The constructor cannot load, because LoadPref is still pure virtual while this base is being
// built. Derived constructors call Initialize from their own bodies, where their overrides are
// already in place.
template <class T>
class ObservablePref : public Observable<T> {
public:
    ObservablePref() = default;
    ~ObservablePref() override {
        // The listener captures `this`, so it must not outlive the object.
        if (listenerId_) QFPlayerPrefs::RemoveKeyChangeListener(listenerId_);
    }

    /// Takes the key, loads its stored value (or the default) silently, and starts saving changes.
    void Initialize(std::string key, T defaultValue) {
        // Key and default must be set before LoadPref, which reads both.
        key_ = std::move(key);
        defaultValue_ = std::move(defaultValue);
        LoadPref();
        // A second Initialize replaces the earlier save observer, so one change is not saved
        // twice.
        if (saveObserver_) this->RemoveObserver(saveObserver_);
        // Observers run in the order they subscribed, so saving comes first only if Initialize
        // runs before others subscribe.
        saveObserver_ = this->AddObserver([this] { SavePref(); });
        if (listenerId_) QFPlayerPrefs::RemoveKeyChangeListener(listenerId_);
        // Reloads whichever keys are reported. The reload is silent, so observers are not told of
        // a value that arrives this way.
        listenerId_ = QFPlayerPrefs::AddKeyChangeListener([this](const std::vector<std::string>&) { LoadPref(); });
    }
    /// Writes the current value and flushes, e.g. to create the key.
    void Save() { SavePref(); }

    const std::string& Key() const { return key_; }
    const T& DefaultValue() const { return defaultValue_; }

protected:
    // Overrides must use SetSilently; SetValue would raise the change and write the value straight
    // back.
    virtual void LoadPref() = 0;
    virtual void SavePref() = 0;

    std::string key_;
    T defaultValue_{};

private:
    // For both ids, 0 means not registered yet.
    int saveObserver_ = 0;
    int listenerId_ = 0;
};

// Here and in the classes below, the using line brings back assignment from a plain value, which
// the class's own implicit assignment operators would hide. Such an assignment goes through
// SetValue and so is saved.
class ObservablePrefBool : public ObservablePref<bool> {
public:
    ObservablePrefBool() = default;
    ObservablePrefBool(std::string key, bool defaultValue) { Initialize(std::move(key), defaultValue); }
    using Observable::operator=;

protected:
    void LoadPref() override { SetSilently(QFPlayerPrefs::GetBool(key_, defaultValue_)); }
    void SavePref() override {
        // Sets the key first, then flushes, so the flush includes the new value.
        QFPlayerPrefs::SetBool(key_, Value());
        QFPlayerPrefs::Save();
    }
};

class ObservablePrefInt : public ObservablePref<int> {
public:
    ObservablePrefInt() = default;
    ObservablePrefInt(std::string key, int defaultValue) { Initialize(std::move(key), defaultValue); }
    using Observable::operator=;

protected:
    void LoadPref() override { SetSilently(QFPlayerPrefs::GetInt(key_, defaultValue_)); }
    void SavePref() override {
        QFPlayerPrefs::SetInt(key_, Value());
        QFPlayerPrefs::Save();
    }
};

// Two NaN values count as equal in Observable, so assigning NaN again does not write again.
class ObservablePrefFloat : public ObservablePref<float> {
public:
    ObservablePrefFloat() = default;
    ObservablePrefFloat(std::string key, float defaultValue) { Initialize(std::move(key), defaultValue); }
    using Observable::operator=;

protected:
    void LoadPref() override { SetSilently(QFPlayerPrefs::GetFloat(key_, defaultValue_)); }
    void SavePref() override {
        QFPlayerPrefs::SetFloat(key_, Value());
        QFPlayerPrefs::Save();
    }
};

class ObservablePrefString : public ObservablePref<std::string> {
public:
    ObservablePrefString() = default;
    ObservablePrefString(std::string key, std::string defaultValue) {
        Initialize(std::move(key), std::move(defaultValue));
    }
    using Observable::operator=;

protected:
    void LoadPref() override { SetSilently(QFPlayerPrefs::GetString(key_, defaultValue_)); }
    void SavePref() override {
        QFPlayerPrefs::SetString(key_, Value());
        QFPlayerPrefs::Save();
    }
};

/// Held in local time; stored as UTC text.
class ObservablePrefDateTime : public ObservablePref<engine::DateTime> {
public:
    // Leaves the object without a key; until Initialize runs, changes raise observers but are not
    // stored.
    ObservablePrefDateTime() = default;
    ObservablePrefDateTime(std::string key, engine::DateTime defaultValue) { Initialize(std::move(key), defaultValue); }
    using Observable::operator=;

protected:
    void LoadPref() override { SetSilently(QFPlayerPrefs::GetDate(key_, defaultValue_)); }
    void SavePref() override {
        QFPlayerPrefs::SetDate(key_, Value());
        QFPlayerPrefs::Save();
    }
};

/// Stored as the value's number; a stored number without a name reads back as that number.
template <class E>
requires std::is_enum_v<E>
class ObservablePrefEnum : public ObservablePref<E> {
public:
    ObservablePrefEnum() = default;
    ObservablePrefEnum(std::string key, E defaultValue) { this->Initialize(std::move(key), defaultValue); }
    using Observable<E>::operator=;

protected:
    void LoadPref() override {
        const int number = QFPlayerPrefs::GetInt(this->key_, static_cast<int>(EnumNumber(this->defaultValue_)));
        // No check against the enum's names, so a switch over the value should allow for an
        // unknown number.
        this->SetSilently(static_cast<E>(number));
    }
    void SavePref() override {
        QFPlayerPrefs::SetInt(this->key_, static_cast<int>(EnumNumber(this->Value())));
        QFPlayerPrefs::Save();
    }
};

/// Stored observables made on demand under a common key prefix ("Q_" + quest id), each loaded once.
template <class TObservable, class TValue>
class ObservablePrefDictionary {
public:
    ObservablePrefDictionary(std::string keyPrefix, TValue defaultValue)
        : keyPrefix_(std::move(keyPrefix)), defaultValue_(std::move(defaultValue)) {}

    // With prefix "Q_", the key "7" is stored under "Q_7". Asking for a new key creates its
    // observable and loads it, but writes nothing to the store until the value changes.
    TObservable& operator[](const std::string& key) {
        const std::string fullKey = keyPrefix_ + key;
        auto& slot = values_[fullKey];
        if (!slot) {
            slot = std::make_unique<TObservable>();
            slot->Initialize(fullKey, defaultValue_);
        }
        return *slot;
    }

    const std::string& KeyPrefix() const { return keyPrefix_; }
    // Counts the observables made so far, not the keys in the store.
    size_t Size() const { return values_.size(); }

private:
    // Held by pointer because observables cannot be copied and their callbacks capture their
    // address; references handed out stay valid while the dictionary lives.
    std::map<std::string, std::unique_ptr<TObservable>> values_;
    std::string keyPrefix_;
    TValue defaultValue_;
};

}  // namespace knickets
