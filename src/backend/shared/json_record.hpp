#pragma once
// Records name their members once, in a Visit template, and the same list both writes and reads them:
//
//   struct QFRequestConfig : RequestRecord<QFRequestConfig> {
//       static constexpr const char* TYPE_NAME = "Quillfen.Networking.QFRequestConfig, QFNetShared";
//       int clientVersion = 0;
//       template <class V> void Visit(V& v) { v("clientVersion", clientVersion); }
//   };
//
// Typed text puts "$type" first on every record, list and map, and lists under "$values"; plain text
// has neither. The JSON library itself stays in the .cpp file.
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "backend/shared/json_variant.hpp"
#include "engine/core/date_time.hpp"
#include "engine/core/ordered_map.hpp"

namespace Quillfen::Networking {

enum class JsonMode { Typed, Plain };

/// A member of unknown shape, kept as its JSON text ("null" when absent).
struct RawJson {
    std::string json = "null";
    /// The text when the value is a JSON string.
    std::optional<std::string> StringValue() const;
};

class JsonWriter;
template <class T>
concept JsonRecord = requires(T& t, JsonWriter& w) {
    { T::TYPE_NAME } -> std::convertible_to<const char*>;
    t.Visit(w);
};

/// Type names of members as the backend spells them.
template <class T>
struct JsonTypeName;
template <>
struct JsonTypeName<std::string> {
    static std::string Get() { return "System.String, mscorlib"; }
};
template <>
struct JsonTypeName<int32_t> {
    static std::string Get() { return "System.Int32, mscorlib"; }
};
template <>
struct JsonTypeName<int64_t> {
    static std::string Get() { return "System.Int64, mscorlib"; }
};
template <>
struct JsonTypeName<float> {
    static std::string Get() { return "System.Single, mscorlib"; }
};
template <>
struct JsonTypeName<bool> {
    static std::string Get() { return "System.Boolean, mscorlib"; }
};
template <>
struct JsonTypeName<JsonVariant> {
    static std::string Get() { return "System.Object, mscorlib"; }
};
template <JsonRecord T>
struct JsonTypeName<T> {
    static std::string Get() { return T::TYPE_NAME; }
};
template <class T>
struct JsonTypeName<std::vector<T>> {
    static std::string Get() { return "System.Collections.Generic.List`1[[" + JsonTypeName<T>::Get() + "]], mscorlib"; }
};
/// A list that the backend declares as an array: its type name is the element's with "[]".
template <class T>
struct JsonArray : std::vector<T> {
    using std::vector<T>::vector;
};
template <class T>
struct JsonTypeName<JsonArray<T>> {
    static std::string Get() {
        const std::string element = JsonTypeName<T>::Get();
        const size_t comma = element.find(", ");
        return element.substr(0, comma) + "[]" + element.substr(comma);
    }
};
template <class V>
struct JsonTypeName<engine::OrderedMap<std::string, V>> {
    static std::string Get() {
        return "System.Collections.Generic.Dictionary`2[[System.String, mscorlib],[" + JsonTypeName<V>::Get() +
               "]], mscorlib";
    }
};

class JsonWriter {
public:
    explicit JsonWriter(JsonMode mode);
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    JsonMode Mode() const { return mode_; }
    /// Compact text of what was written.
    std::string Text() const;

    void operator()(const char* name, bool& v);
    void operator()(const char* name, int32_t& v);
    void operator()(const char* name, int64_t& v);
    void operator()(const char* name, float& v);
    void operator()(const char* name, double& v);
    void operator()(const char* name, std::string& v);
    void operator()(const char* name, std::optional<std::string>& v);
    void operator()(const char* name, std::optional<int32_t>& v);
    void operator()(const char* name, engine::DateTime& v);
    void operator()(const char* name, std::optional<engine::DateTime>& v);
    void operator()(const char* name, RawJson& v);
    void operator()(const char* name, JsonVariant& v);
    template <class T>
    void operator()(const char* name, std::optional<T>& v) {
        if (v)
            (*this)(name, *v);
        else
            Null(name);
    }

    template <class E>
    requires std::is_enum_v<E>
    void operator()(const char* name, E& v) {
        auto n = static_cast<int32_t>(v);
        (*this)(name, n);
    }
    template <JsonRecord R>
    void operator()(const char* name, R& r) {
        BeginObject(name, R::TYPE_NAME);
        r.Visit(*this);
        EndObject();
    }
    template <class R>
    void operator()(const char* name, std::unique_ptr<R>& r) {
        if (r)
            (*this)(name, *r);
        else
            Null(name);
    }
    template <class T>
    void operator()(const char* name, std::vector<T>& list) {
        WriteList(name, JsonTypeName<std::vector<T>>::Get(), list);
    }
    template <class T>
    void operator()(const char* name, JsonArray<T>& list) {
        WriteList(name, JsonTypeName<JsonArray<T>>::Get(), list);
    }
    template <class T>
    void WriteList(const char* name, const std::string& typeName, std::vector<T>& list) {
        BeginList(name, typeName);
        for (auto& e : list) (*this)(nullptr, e);
        EndList();
    }
    template <class V>
    void operator()(const char* name, engine::OrderedMap<std::string, V>& map) {
        BeginObject(name, JsonTypeName<engine::OrderedMap<std::string, V>>::Get());
        for (auto& [k, v] : map) (*this)(k.c_str(), v);
        EndObject();
    }

    /// A record whose members another piece of code writes (the envelope's body).
    void BeginObject(const char* name, const std::string& typeName);
    void EndObject();
    void BeginList(const char* name, const std::string& typeName);
    void EndList();
    void Null(const char* name);

private:
    struct State;
    std::unique_ptr<State> state_;
    JsonMode mode_;
};

/// Reads members by name; a missing member keeps its value. Any value of the wrong kind, or in typed
/// text a "$type" naming another record, marks the whole text unreadable.
class JsonReader {
public:
    JsonReader(const std::string& text, JsonMode mode);
    ~JsonReader();
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    bool Ok() const { return ok_; }
    void Fail() { ok_ = false; }

    void operator()(const char* name, bool& v);
    void operator()(const char* name, int32_t& v);
    void operator()(const char* name, int64_t& v);
    void operator()(const char* name, float& v);
    void operator()(const char* name, double& v);
    void operator()(const char* name, std::string& v);
    void operator()(const char* name, std::optional<std::string>& v);
    void operator()(const char* name, std::optional<int32_t>& v);
    void operator()(const char* name, engine::DateTime& v);
    void operator()(const char* name, std::optional<engine::DateTime>& v);
    void operator()(const char* name, RawJson& v);
    void operator()(const char* name, JsonVariant& v);
    template <class T>
    void operator()(const char* name, std::optional<T>& v) {
        if (IsNull(name)) {
            v.reset();
            return;
        }
        if (!Has(name)) return;
        T value{};
        (*this)(name, value);
        v = std::move(value);
    }

    template <class E>
    requires std::is_enum_v<E>
    void operator()(const char* name, E& v) {
        auto n = static_cast<int32_t>(v);
        (*this)(name, n);
        v = static_cast<E>(n);
    }
    template <JsonRecord R>
    void operator()(const char* name, R& r) {
        if (!Enter(name, R::TYPE_NAME)) return;
        r.Visit(*this);
        Leave();
    }
    template <class R>
    void operator()(const char* name, std::unique_ptr<R>& r) {
        if (IsNull(name)) {
            r.reset();
            return;
        }
        if (!r) r = std::make_unique<R>();
        (*this)(name, *r);
    }
    template <class T>
    void operator()(const char* name, JsonArray<T>& list) {
        ReadList(name, JsonTypeName<JsonArray<T>>::Get(), static_cast<std::vector<T>&>(list));
    }
    template <class T>
    void operator()(const char* name, std::vector<T>& list) {
        ReadList(name, JsonTypeName<std::vector<T>>::Get(), list);
    }
    template <class T>
    void ReadList(const char* name, const std::string& typeName, std::vector<T>& list) {
        const auto count = EnterList(name, typeName);
        if (!count) return;
        list.clear();
        list.resize(*count);
        for (size_t i = 0; i < *count && ok_; ++i) {
            EnterElement(i);
            (*this)(nullptr, list[i]);
            Leave();
        }
        Leave();
    }
    template <class V>
    void operator()(const char* name, engine::OrderedMap<std::string, V>& map) {
        if (!Enter(name, JsonTypeName<engine::OrderedMap<std::string, V>>::Get())) return;
        map.Clear();
        for (const auto& key : Keys()) (*this)(key.c_str(), map[key]);
        Leave();
    }

    /// Steps into a member (or, with a null name, the current value); false when it is missing or null.
    bool Enter(const char* name, const std::string& typeName);
    std::optional<size_t> EnterList(const char* name, const std::string& typeName);
    void EnterElement(size_t index);
    void Leave();
    bool IsNull(const char* name);
    bool Has(const char* name);
    std::vector<std::string> Keys();

private:
    struct State;
    std::unique_ptr<State> state_;
    JsonMode mode_;
    bool ok_ = true;
};

/// The JSON text of a value: a record, a list, a map or a plain member type.
template <class T>
std::string ToJson(const T& value, JsonMode mode = JsonMode::Typed) {
    JsonWriter w(mode);
    w(nullptr, const_cast<T&>(value));
    return w.Text();
}

/// Reads a value from JSON text; false (and `out` untouched) when the text is not one.
template <class T>
bool FromJson(const std::string& text, T& out, JsonMode mode = JsonMode::Plain) {
    JsonReader r(text, mode);
    if (!r.Ok()) return false;
    T value{};
    r(nullptr, value);
    if (!r.Ok()) return false;
    out = std::move(value);
    return true;
}

}  // namespace Quillfen::Networking
