/*
 * Implements the writer and reader that the records' Visit templates call, on top of nlohmann's
 * ordered JSON, which keeps members in the order they were added. Both hold a stack of pointers
 * into one JSON tree: the writer adds to the innermost open container and the reader looks names
 * up in it, so each Begin or successful Enter needs its matching End or Leave. Bad text or a value
 * of the wrong kind does not throw but clears the reader's ok flag, which nothing sets again, so
 * one check at the end is enough.
 */
#include "backend/shared/json_record.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "backend/shared/iso_date.hpp"

namespace Quillfen::Networking {

using Json = nlohmann::ordered_json;

namespace {
constexpr const char* TYPE_KEY = "$type";
constexpr const char* VALUES_KEY = "$values";
}  // namespace

// Unwraps one layer of quoting: text holding "ok" with its quotes gives ok, while 5, null or text
// that does not parse gives nothing.
std::optional<std::string> RawJson::StringValue() const {
    const Json value = Json::parse(json, nullptr, false);
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

// ---- writing ----

struct JsonWriter::State {
    Json root;
    bool rootSet = false;
    // Containers still being filled, innermost last. The pointers stay good because only the
    // innermost container grows; adding to a parent while its child is open could move the child.
    std::vector<Json*> open;

    // Places a value where the writer stands: as the root when nothing is open, at the end of an
    // open array, where the name is ignored, or else under its name, replacing a value already
    // there. The returned pointer lets BeginObject and BeginList open what they have just placed.
    Json* Put(const char* name, Json value) {
        if (open.empty()) {
            root = std::move(value);
            rootSet = true;
            return &root;
        }
        Json& parent = *open.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        Json& slot = parent[name ? name : ""];
        slot = std::move(value);
        return &slot;
    }
};

JsonWriter::JsonWriter(JsonMode mode) : state_(std::make_unique<State>()), mode_(mode) {}
JsonWriter::~JsonWriter() = default;

std::string JsonWriter::Text() const {
    return state_->rootSet ? state_->root.dump() : "null";
}

void JsonWriter::operator()(const char* name, bool& v) {
    state_->Put(name, v);
}
void JsonWriter::operator()(const char* name, int32_t& v) {
    state_->Put(name, v);
}
void JsonWriter::operator()(const char* name, int64_t& v) {
    state_->Put(name, v);
}
void JsonWriter::operator()(const char* name, float& v) {
    // Seven significant digits, as a single-precision number prints.
    char buffer[32];
    // 0.1f widened to double is 0.10000000149011612; printing seven digits and parsing them back
    // makes the text say 0.1.
    std::snprintf(buffer, sizeof buffer, "%.7g", double(v));
    state_->Put(name, std::strtod(buffer, nullptr));
}
void JsonWriter::operator()(const char* name, double& v) {
    state_->Put(name, v);
}
void JsonWriter::operator()(const char* name, std::string& v) {
    state_->Put(name, v);
}
void JsonWriter::operator()(const char* name, std::optional<std::string>& v) {
    state_->Put(name, v ? Json(*v) : Json(nullptr));
}
void JsonWriter::operator()(const char* name, std::optional<int32_t>& v) {
    state_->Put(name, v ? Json(*v) : Json(nullptr));
}
void JsonWriter::operator()(const char* name, engine::DateTime& v) {
    state_->Put(name, IsoDate::Format(v));
}
void JsonWriter::operator()(const char* name, std::optional<engine::DateTime>& v) {
    state_->Put(name, v ? Json(IsoDate::Format(*v)) : Json(nullptr));
}
void JsonWriter::operator()(const char* name, RawJson& v) {
    // The stored text is parsed so that it lands as JSON, not as a quoted string; text that does
    // not parse is sent as null.
    Json parsed = Json::parse(v.json, nullptr, false);
    state_->Put(name, parsed.is_discarded() ? Json(nullptr) : std::move(parsed));
}

namespace {
// Goes down through maps and lists. Nested values get no "$type" or "$values" wrapper, even in
// typed text.
Json FromVariant(const JsonVariant& v) {
    switch (v.GetKind()) {
        case JsonVariant::Kind::Null:
            return nullptr;
        case JsonVariant::Kind::Text:
            return v.AsText();
        case JsonVariant::Kind::Integer: {
            int64_t n = 0;
            v.TryConvert(n);
            return n;
        }
        case JsonVariant::Kind::Real: {
            double d = 0;
            v.TryConvert(d);
            return d;
        }
        case JsonVariant::Kind::Bool: {
            bool b = false;
            v.TryConvert(b);
            return b;
        }
        case JsonVariant::Kind::Map: {
            Json object = Json::object();
            for (const auto& [k, e] : *v.AsMap()) object[k] = FromVariant(e);
            return object;
        }
        case JsonVariant::Kind::List: {
            Json array = Json::array();
            for (const auto& e : *v.AsList()) array.push_back(FromVariant(e));
            return array;
        }
    }
    return nullptr;
}

// The kind of a number follows its spelling, so 5 becomes an Integer and 5.0 a Real. JSON null
// falls through to the default variant at the end.
JsonVariant ToVariant(const Json& j) {
    if (j.is_string()) return JsonVariant::Text(j.get<std::string>());
    if (j.is_boolean()) return JsonVariant::Bool(j.get<bool>());
    if (j.is_number_integer()) return JsonVariant::Integer(j.get<int64_t>());
    if (j.is_number_unsigned()) return JsonVariant::Integer(int64_t(j.get<uint64_t>()));
    if (j.is_number()) return JsonVariant::Real(j.get<double>());
    if (j.is_array()) {
        JsonVariant::List list;
        for (const auto& e : j) list.push_back(ToVariant(e));
        return JsonVariant::MakeList(std::move(list));
    }
    if (j.is_object()) {
        // A typed list inside free-form data still reads as a list.
        if (auto values = j.find(VALUES_KEY); values != j.end() && values->is_array()) return ToVariant(*values);
        JsonVariant::Map map;
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != TYPE_KEY) map.Set(it.key(), ToVariant(it.value()));
        return JsonVariant::MakeMap(std::move(map));
    }
    return {};
}
}  // namespace

void JsonWriter::operator()(const char* name, JsonVariant& v) {
    state_->Put(name, FromVariant(v));
}

void JsonWriter::BeginObject(const char* name, const std::string& typeName) {
    Json object = Json::object();
    // Goes in before any member, which is what makes it first in the text.
    if (mode_ == JsonMode::Typed) object[TYPE_KEY] = typeName;
    state_->open.push_back(state_->Put(name, std::move(object)));
}
void JsonWriter::EndObject() {
    state_->open.pop_back();
}

void JsonWriter::BeginList(const char* name, const std::string& typeName) {
    if (mode_ == JsonMode::Plain) {
        state_->open.push_back(state_->Put(name, Json::array()));
        return;
    }
    Json object = Json::object();
    object[TYPE_KEY] = typeName;
    object[VALUES_KEY] = Json::array();
    Json* placed = state_->Put(name, std::move(object));
    // Opens the inner array and not the wrapper, so elements are appended under "$values" and one
    // EndList closes both.
    state_->open.push_back(&(*placed)[VALUES_KEY]);
}
void JsonWriter::EndList() {
    state_->open.pop_back();
}
void JsonWriter::Null(const char* name) {
    state_->Put(name, nullptr);
}

// ---- reading ----

struct JsonReader::State {
    Json root;
    // Path from the root to the current value, innermost last. The tree is not changed after
    // construction, so the pointers stay good.
    std::vector<const Json*> open;

    /// The member, or the current value for a null name; null when absent.
    const Json* Find(const char* name) const {
        const Json* current = open.empty() ? &root : open.back();
        if (!name) return current;
        if (!current->is_object()) return nullptr;
        auto it = current->find(name);
        return it == current->end() ? nullptr : &*it;
    }
};

JsonReader::JsonReader(const std::string& text, JsonMode mode) : state_(std::make_unique<State>()), mode_(mode) {
    state_->root = Json::parse(text, nullptr, false);
    if (state_->root.is_discarded()) ok_ = false;
}
JsonReader::~JsonReader() = default;

namespace {
// Accepts whole numbers that fit Int and leaves out alone otherwise: 3000000000 is refused for
// int32_t but read for int64_t, and 5.0 is refused because it parses as a real.
template <class Int>
bool ReadInteger(const Json& j, Int& out) {
    if (j.is_number_integer() || j.is_number_unsigned()) {
        // Checked before the cast below, since an unsigned value above the int64_t maximum would
        // come out negative.
        if (j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(std::numeric_limits<Int>::max())) return false;
        const auto n = j.is_number_unsigned() ? int64_t(j.get<uint64_t>()) : j.get<int64_t>();
        if (n < int64_t(std::numeric_limits<Int>::min()) || n > int64_t(std::numeric_limits<Int>::max())) return false;
        out = static_cast<Int>(n);
        return true;
    }
    return false;
}
}  // namespace

void JsonReader::operator()(const char* name, bool& v) {
    const Json* j = state_->Find(name);
    if (!j) return;
    if (!j->is_boolean()) return Fail();
    v = j->get<bool>();
}
void JsonReader::operator()(const char* name, int32_t& v) {
    const Json* j = state_->Find(name);
    if (j && !ReadInteger(*j, v)) Fail();
}
void JsonReader::operator()(const char* name, int64_t& v) {
    const Json* j = state_->Find(name);
    if (j && !ReadInteger(*j, v)) Fail();
}
void JsonReader::operator()(const char* name, float& v) {
    // Starts from the present value, so a missing or wrong member hands the same number back.
    double d = v;
    (*this)(name, d);
    v = float(d);
}
void JsonReader::operator()(const char* name, double& v) {
    const Json* j = state_->Find(name);
    if (!j) return;
    if (!j->is_number()) return Fail();
    v = j->get<double>();
}
void JsonReader::operator()(const char* name, std::string& v) {
    const Json* j = state_->Find(name);
    if (!j) return;
    if (j->is_null()) {
        // A plain string cannot hold null, so null reads as empty; the optional overload below
        // keeps the two apart.
        v.clear();
    } else if (j->is_string()) {
        v = j->get<std::string>();
    } else {
        Fail();
    }
}
void JsonReader::operator()(const char* name, std::optional<std::string>& v) {
    const Json* j = state_->Find(name);
    if (!j) return;
    if (j->is_null()) {
        v.reset();
    } else if (j->is_string()) {
        v = j->get<std::string>();
    } else {
        Fail();
    }
}
void JsonReader::operator()(const char* name, std::optional<int32_t>& v) {
    const Json* j = state_->Find(name);
    if (!j) return;
    if (j->is_null()) {
        v.reset();
        return;
    }
    int32_t n = 0;
    if (!ReadInteger(*j, n)) return Fail();
    v = n;
}
void JsonReader::operator()(const char* name, engine::DateTime& v) {
    const Json* j = state_->Find(name);
    if (!j) return;
    // Null counts as the wrong kind here; the optional overload deals with it before calling this
    // one.
    const auto date = j->is_string() ? IsoDate::Parse(j->get<std::string>()) : std::nullopt;
    if (!date) return Fail();
    v = *date;
}
void JsonReader::operator()(const char* name, std::optional<engine::DateTime>& v) {
    const Json* j = state_->Find(name);
    if (!j) return;
    if (j->is_null()) {
        v.reset();
        return;
    }
    engine::DateTime date;
    (*this)(name, date);
    if (ok_) v = date;
}
void JsonReader::operator()(const char* name, RawJson& v) {
    const Json* j = state_->Find(name);
    // Overwrites even when the member is missing, unlike the overloads that return early. The text
    // is a fresh compact dump, so spacing in the source is lost.
    v.json = j ? j->dump() : "null";
}

void JsonReader::operator()(const char* name, JsonVariant& v) {
    const Json* j = state_->Find(name);
    if (j) v = ToVariant(*j);
}

bool JsonReader::Has(const char* name) {
    return state_->Find(name) != nullptr;
}

// Leave must follow only when this returns true. A missing or null member is no failure, but a
// value that is not an object is. In typed text an absent "$type" passes and a different one
// fails.
bool JsonReader::Enter(const char* name, const std::string& typeName) {
    const Json* j = state_->Find(name);
    if (!j || j->is_null()) return false;
    if (!j->is_object()) {
        Fail();
        return false;
    }
    if (mode_ == JsonMode::Typed) {
        auto type = j->find(TYPE_KEY);
        if (type != j->end() && (!type->is_string() || type->get<std::string>() != typeName)) {
            Fail();
            return false;
        }
    }
    state_->open.push_back(j);
    return true;
}

// Takes a bare array or a "$values" wrapper in both modes. An empty result makes ReadList keep the
// old list, while a count of 0 stands for a list that is present and empty, which clears it. Only
// the array is pushed, so a single Leave undoes it.
std::optional<size_t> JsonReader::EnterList(const char* name, const std::string& typeName) {
    const Json* j = state_->Find(name);
    if (!j || j->is_null()) return std::nullopt;
    if (j->is_object()) {
        auto values = j->find(VALUES_KEY);
        auto type = j->find(TYPE_KEY);
        const bool wrongType = mode_ == JsonMode::Typed && type != j->end() &&
                               (!type->is_string() || type->get<std::string>() != typeName);
        if (values == j->end() || !values->is_array() || wrongType) {
            Fail();
            return std::nullopt;
        }
        j = &*values;
    } else if (!j->is_array()) {
        Fail();
        return std::nullopt;
    }
    state_->open.push_back(j);
    return j->size();
}

// Needs the list from EnterList on top of the stack and an index below its count, since this
// lookup is not range-checked.
void JsonReader::EnterElement(size_t index) {
    state_->open.push_back(&(*state_->open.back())[index]);
}
void JsonReader::Leave() {
    state_->open.pop_back();
}

// A missing member does not count as null: the optional template in the header resets on null but
// keeps the old value when the member is missing.
bool JsonReader::IsNull(const char* name) {
    const Json* j = state_->Find(name);
    return j && j->is_null();
}

// Keys come in text order, without "$type", which would otherwise be read as a map entry.
std::vector<std::string> JsonReader::Keys() {
    std::vector<std::string> keys;
    const Json* j = state_->Find(nullptr);
    if (!j->is_object()) return keys;
    for (auto it = j->begin(); it != j->end(); ++it)
        if (it.key() != TYPE_KEY) keys.push_back(it.key());
    return keys;
}

}  // namespace Quillfen::Networking
