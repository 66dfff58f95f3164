#pragma once
// A JSON value of any shape, as free-form record data holds it: text, whole numbers (64-bit), other
// numbers, booleans, maps and lists. Text in ISO 8601 date form also reads as a date, and keeps its text.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/date_time.hpp"
#include "engine/core/ordered_map.hpp"

namespace Quillfen::Networking {

class JsonVariant {
public:
    enum class Kind { Null, Text, Integer, Real, Bool, Map, List };
    using Map = engine::OrderedMap<std::string, JsonVariant>;
    using List = std::vector<JsonVariant>;

    JsonVariant() = default;
    static JsonVariant Text(std::string text);
    static JsonVariant Integer(int64_t n);
    static JsonVariant Real(double d);
    static JsonVariant Bool(bool b);
    static JsonVariant MakeMap(Map map);
    static JsonVariant MakeList(List list);

    Kind GetKind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    const std::string& AsText() const { return text_; }
    /// Set when the text reads as an ISO 8601 date.
    const std::optional<engine::DateTime>& AsDate() const { return date_; }
    const Map* AsMap() const { return map_.get(); }
    const List* AsList() const { return list_.get(); }

    /// The value as a T when it converts (numbers widen and narrow, dates from date text); false otherwise.
    template <class T>
    bool TryConvert(T& out) const {
        if constexpr (std::is_same_v<T, bool>) {
            if (kind_ != Kind::Bool) return false;
            out = bool_;
        } else if constexpr (std::is_integral_v<T>) {
            if (kind_ == Kind::Integer) {
                out = static_cast<T>(integer_);
            } else if (kind_ == Kind::Real && real_ == double(int64_t(real_))) {
                out = static_cast<T>(real_);
            } else {
                return false;
            }
        } else if constexpr (std::is_floating_point_v<T>) {
            if (kind_ == Kind::Integer)
                out = static_cast<T>(integer_);
            else if (kind_ == Kind::Real)
                out = static_cast<T>(real_);
            else
                return false;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (kind_ != Kind::Text) return false;
            out = text_;
        } else if constexpr (std::is_same_v<T, engine::DateTime>) {
            if (!date_) return false;
            out = *date_;
        } else {
            static_assert(sizeof(T) == 0, "no conversion for this type");
        }
        return true;
    }

    bool operator==(const JsonVariant& o) const;

private:
    Kind kind_ = Kind::Null;
    std::string text_;
    std::optional<engine::DateTime> date_;
    int64_t integer_ = 0;
    double real_ = 0;
    bool bool_ = false;
    std::shared_ptr<const Map> map_;
    std::shared_ptr<const List> list_;
};

/// Free-form data of events and offers: `HasData` and `TryGetValue` over a map of variants.
struct VariantData {
    std::optional<JsonVariant::Map> data;

    bool HasData(const std::string& key) const { return data && data->Contains(key); }
    template <class T>
    T TryGetValue(const std::string& key, T defaultValue) const {
        if (!data) return defaultValue;
        const JsonVariant* v = data->Find(key);
        T out{};
        return v && v->TryConvert(out) ? out : defaultValue;
    }
};

}  // namespace Quillfen::Networking
